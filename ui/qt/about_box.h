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

    // Shows the box modally and returns its result (QDialog::Accepted or Rejected); the window
    // that was active before is active again afterwards.
    int showModal();

  protected:
    // Sees every key of the box before the control with the focus does.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    korvelin::ui::AboutControl focusedControl() const;

    std::unique_ptr<korvelin::FormWidgets> controls_;
    korvelin::ui::AboutBoxPlacement placement;
};
