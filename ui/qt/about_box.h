// The about box: names the program and its version, credits its authors and explains that a
// solid round bar is calculated with the inner diameter 0.
#pragma once

#include <QDialog>

#include <memory>

#include "about_box_rules.h"
#include "form_widgets.h"

class TOProgr1 : public QDialog {
    Q_OBJECT

  public:
    explicit TOProgr1(QWidget* parent = nullptr);
    ~TOProgr1() override;

    // Shows the box modally as `showing` says and returns how it was when it closed; its result
    // (QDialog::Accepted or Rejected) is result(). The window that was active before is active
    // again afterwards.
    korvelin::ui::AboutClosing showModal(const korvelin::ui::AboutShowing& showing);

  protected:
    // Sees every key of the box before the control with the focus does.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    korvelin::ui::AboutControl focusedControl() const;
    QWidget* widgetOf(korvelin::ui::AboutControl control) const;

    std::unique_ptr<korvelin::FormWidgets> controls_;
};
