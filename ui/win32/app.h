// The application shell: the application window, the program's two windows created in order
// (the main window, then the hidden about box), the event loop, and immediate termination.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "Krug.h"
#include "about_box.h"
#include "main_window_rules.h"

namespace korvelin::win32 {

class Application : public Shell {
  public:
    Application(ui::SeparatorReader readSeparator, std::string title);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the main window and runs the event loop until the main window is closed.
    int run();

    ui::AboutClosing showAbout(const ui::AboutShowing& showing) override;
    [[noreturn]] void terminate() override;

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);

    HWND window_ = nullptr;
    std::unique_ptr<TForm1> Form1_;
    std::unique_ptr<TOProgr1> OProgr1_;
};

// The title the shell gives the program: from the name of the running program file.
std::string applicationTitle();

// The program: start-up, the event loop, exit code 0.
int runProgram(ui::SeparatorReader readSeparator);

}  // namespace korvelin::win32
