// The main window: four input fields, the three buttons, the results list and the menu. It
// builds the controls from the main form's description, hands every click, key and settings
// change to the window's rules and carries out what they decide.
#pragma once

#include <QMainWindow>
#include <memory>

#include "form_platform.h"
#include "form_widgets.h"
#include "main_window_rules.h"

class QPlainTextEdit;

class TForm1 : public QMainWindow, private korvelin::ui::FormView {
    Q_OBJECT

  public:
    explicit TForm1(korvelin::FormPlatform& platform, QWidget* parent = nullptr);
    ~TForm1() override;

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createMenu();
    void connectCommands();
    QWidget* widgetOf(korvelin::ui::Control control) const;
    QPlainTextEdit* results() const;
    std::optional<korvelin::ui::Control> controlOf(const QObject* widget) const;
    void placeAsDesigned();

    // FormView
    std::string fieldText(korvelin::ui::Control field) const override;
    void clearField(korvelin::ui::Control field) override;
    std::optional<korvelin::ui::Control> focusedControl() const override;
    void setFocus(korvelin::ui::Control control) override;
    void selectAll(korvelin::ui::Control field) override;
    std::optional<korvelin::ui::TextSelection> selection(
        korvelin::ui::Control control) const override;
    void select(korvelin::ui::Control control,
                const korvelin::ui::TextSelection& selection) override;
    void appendResultLine(std::string_view line) override;
    void clearResults() override;
    void showBox(const korvelin::ui::BoxDescription& box) override;
    void showAbout(const korvelin::ui::AboutShowing& showing) override;
    korvelin::ui::Rect screen() const override;
    void terminate() override;

    std::unique_ptr<korvelin::FormWidgets> controls_;
    korvelin::FormPlatform& platform_;
    korvelin::ui::MainWindowRules rules_;
};
