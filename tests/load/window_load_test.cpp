// 100,000 calculations through the main window: every result line is kept, in order, and the
// heap grows by little more than the lines' text.
#include <malloc.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cstddef>
#include <vector>

#include "form_fixture.h"
#include "mass_calculation.h"

using korvelin::testing::FormFixture;

namespace {

constexpr int kCalculations = 100000;

// AddressSanitizer's allocator keeps freed blocks back and is not what mallinfo2 counts; the
// memory bounds only hold without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsMeasurable = false;
#else
constexpr bool kHeapIsMeasurable = true;
#endif

// Bytes the program has allocated and not yet freed, whatever the allocator keeps back.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t growthSince(std::size_t before) {
    const std::size_t now = heapInUse();
    return now > before ? now - before : 0;
}

// Pipes and bars of ever different sizes, so that every line differs from the one before.
QStringList inputsOf(int i) {
    const QString inner = i % 5 == 0 ? QStringLiteral("0") : QString::number(i % 9);
    return {QString::number(10 + i % 990), inner, QString::number(100 + i), QStringLiteral("7.85")};
}

// What Qt's own read-only list takes for the same lines, appended the same way: the cost of
// holding them, which the window must not exceed by more than a little.
std::size_t bareListGrowth(const std::vector<QString>& lines) {
    QPlainTextEdit list;
    list.setReadOnly(true);
    list.show();
    QCoreApplication::processEvents();
    const std::size_t before = heapInUse();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        list.appendPlainText(lines[i]);
        if (i % 1000 == 0) {
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    return growthSince(before);
}

QString expectedLine(const QStringList& inputs) {
    const korvelin::MassInputs in{inputs[0].toStdString(), inputs[1].toStdString(),
                                  inputs[2].toStdString(), inputs[3].toStdString()};
    const korvelin::CalcOutcome outcome = korvelin::calculate(in, korvelin::DecimalSeparator{});
    return QString::fromStdString(outcome.text);
}

}  // namespace

class WindowLoadTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsEveryLineInOrderWithMemoryForTheTextAlone() {
        std::vector<QStringList> inputs;
        std::vector<QString> expected;
        std::size_t textBytes = 0;
        for (int i = 0; i < kCalculations; ++i) {
            inputs.push_back(inputsOf(i));
            expected.push_back(expectedLine(inputs.back()));
            textBytes += static_cast<std::size_t>(expected.back().size()) * sizeof(QChar);
        }

        FormFixture f;
        QVERIFY(f.showActive());
        // One calculation first, so that lazily built parts of the list are there already.
        f.fill(inputs.front());
        f.button("Raschet")->click();
        f.button("Sbros")->click();
        QCoreApplication::processEvents();
        const std::size_t heapBefore = heapInUse();

        for (int i = 0; i < kCalculations; ++i) {
            f.fill(inputs[static_cast<std::size_t>(i)]);
            f.button("Raschet")->click();
            if (i % 1000 == 0) {
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
        const std::size_t growth = growthSince(heapBefore);

        QVERIFY2(f.platform.boxes.empty(), "every calculation gives a result line");
        const QStringList lines = f.results()->toPlainText().split(QChar('\n'));
        QCOMPARE(lines.size(), kCalculations);
        for (int i = 0; i < kCalculations; ++i) {
            if (lines[i] != expected[static_cast<std::size_t>(i)]) {
                QFAIL(qPrintable(QStringLiteral("line %1 is «%2», not «%3»")
                                     .arg(i)
                                     .arg(lines[i], expected[static_cast<std::size_t>(i)])));
            }
        }

        // Qt's list needs several times the UTF-16 text for each line (its blocks, their
        // layouts, its undo records); the window may add next to nothing per calculation.
        const std::size_t bare = kHeapIsMeasurable ? bareListGrowth(expected) : 0;
        qInfo("heap growth %zu bytes (bare list %zu) for %zu bytes of line text (%.2f times)",
              growth, bare, textBytes,
              static_cast<double>(growth) / static_cast<double>(textBytes));
        if (kHeapIsMeasurable) {
            constexpr std::size_t kSlack = 8 << 20;
            QVERIFY2(growth <= bare + bare / 4 + kSlack,
                     "the window keeps little more than Qt's own list of the same lines");
            QVERIFY2(growth <= 16 * textBytes + kSlack,
                     "the results list takes a small multiple of the lines' text");
        }
    }
};

QTEST_MAIN(WindowLoadTest)
#include "window_load_test.moc"
