// The start-up baseline: a bare Qt Widgets program with the main window's controls at their
// places and nothing else (no style, font, icon, about box, handlers or calculation).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>

namespace {

// Builds one window from fixed rectangles, shows it and hands control to Qt's event loop. main
// creates the QApplication before any widget, as Qt requires, then passes an empty QWidget to
// addControls, which makes each control through place. That widget becomes the window's central
// one before the window is shown.
template <typename Control>
Control* place(QWidget* parent, const QString& text, const QRect& geometry) {
    // The parent given to the constructor owns the control and deletes it with itself, so callers
    // may ignore the returned pointer.
    auto* control = new Control(text, parent);
    control->setGeometry(geometry);
    return control;
}

// No layout is used, so the rectangles count from the client's top left corner and stay as they
// are when the window is resized.
void addControls(QWidget* client) {
    place<QLabel>(client, QStringLiteral("D - наружный диаметр"), {16, 24, 145, 16});
    place<QLabel>(client, QStringLiteral("d - внутренний диаметр"), {16, 56, 156, 16});
    place<QLabel>(client, QStringLiteral("L - длина"), {16, 88, 57, 16});
    place<QLabel>(client, QStringLiteral("Плотность материала"), {16, 128, 145, 16});
    place<QLabel>(client, QStringLiteral("мм"), {256, 26, 18, 16});
    place<QLabel>(client, QStringLiteral("мм"), {256, 56, 18, 16});
    place<QLabel>(client, QStringLiteral("мм"), {256, 88, 18, 16});
    place<QLabel>(client, QStringLiteral("кг/дм3"), {256, 128, 41, 16});
    // Each field starts 2 pixels above the label of its row: 22 beside the label at 24, 126 beside
    // the one at 128.
    for (int y : {22, 54, 86, 126}) {
        place<QLineEdit>(client, QString(), {192, y, 57, 21});
    }
    auto* results = place<QPlainTextEdit>(client, QString(), {304, 16, 161, 129});
    results->setReadOnly(true);
    place<QPushButton>(client, QStringLiteral("Рассчитать"), {40, 168, 121, 33});
    place<QPushButton>(client, QStringLiteral("Сброс"), {176, 168, 121, 33});
    place<QPushButton>(client, QStringLiteral("Выход"), {312, 168, 121, 33});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Declared after the application, so it is destroyed before it.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Корвелин"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    window.menuBar()->addAction(QStringLiteral("Выход"));
    auto* client = new QWidget(&window);
    addControls(client);
    window.setCentralWidget(client);
    window.resize(480, 247);
    window.show();
    return QApplication::exec();
}
