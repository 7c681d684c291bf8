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
    template <typename Handler>
    void runGuarded(Handler&& handler);

    void calculateFromFields();
    void carryOut(const korvelin::CalcOutcome& outcome);
    void appendResultLine(const QString& line);
    void resetForm();
    void focusControl(QWidget* control);
    void applyDesignedLooks();
    void placeAsDesigned();

    std::unique_ptr<Ui::TForm1> ui_;
    korvelin::FormPlatform& platform_;
    korvelin::DecimalSeparator separator_;
};
