// The main window: four input fields, the three buttons, the results list and the menu.
#pragma once

#include <QMainWindow>
#include <memory>

#include "form_platform.h"
#include "mass_calculation.h"
#include "number_text.h"

namespace Ui {
class TForm1;
}

class QKeyEvent;
class QLineEdit;

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(korvelin::FormPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

    korvelin::DecimalSeparator decimalSeparator() const { return separator_; }

    // Bound to their controls by the form description, hence public.
  public slots:
    void RaschetClick();
    void SbrosClick();
    void VyhodClick();
    void Oprog1Click();

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The key handlers: the window-wide one, then the focused control's own.
    void FormKeyDown(const QKeyEvent& key);
    void DnarKeyDown(const QKeyEvent& key);
    void dvnutrKeyDown(const QKeyEvent& key);
    void LKeyDown(const QKeyEvent& key);
    void GammaKeyDown(const QKeyEvent& key);
    void SbrosKeyDown(const QKeyEvent& key);

    // True when the key press is taken and goes no further, not even to Qt's own handling.
    bool handleKeyPress(QWidget* control, const QKeyEvent& key);
    bool handleDialogKey(QWidget* control, const QKeyEvent& key);
    void runControlKeyDown(QWidget* control, const QKeyEvent& key);
    void checkSignAndMoveOn(QLineEdit* field, const QKeyEvent& key, const QString& whenNegative,
                            QWidget* next);
    void moveFocusAlongTabOrder(QWidget* from, int step);
    QList<QWidget*> tabOrder() const;

    template <typename Handler>
    void runGuarded(Handler&& handler);

    void calculateFromFields();
    void carryOut(const korvelin::CalcOutcome& outcome);
    void appendResultLine(const QString& line);
    void resetForm();
    void focusControl(QWidget* control, Qt::FocusReason reason = Qt::OtherFocusReason);
    void applyDesignedLooks();
    void placeAsDesigned();

    std::unique_ptr<Ui::TForm1> ui_;
    korvelin::FormPlatform& platform_;
    korvelin::DecimalSeparator separator_;
};
