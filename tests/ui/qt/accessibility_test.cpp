// What a screen reader hears: the names, roles and label relations that Qt's accessibility
// interface gives the controls of both windows.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "about_box.h"
#include "form_fixture.h"

using korvelin::testing::FormFixture;

namespace {

// Builds a window, finds a control in it by object name and compares what its accessibility
// interface reports with literal texts. accessibleOf turns a widget into that interface, and
// labelsOf turns the interface's label relations back into widgets that can be compared with the
// form's own. Each test makes its own window, so typed values and results do not carry over
// between tests or rows. A method ending in _data supplies the rows that Qt Test feeds, one at a
// time, to the method with the same name.
QAccessibleInterface* accessibleOf(QWidget* widget) {
    // A name that findChild does not find arrives as null and stays null, so a QVERIFY after the
    // call reports it as a failed test.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The widgets that the control's interface reports as labelling it.
QList<QObject*> labelsOf(QAccessibleInterface* control) {
    QList<QObject*> labels;
    // The filter has already narrowed the pairs to label relations, so the relation half of each
    // pair is not looked at again.
    for (const auto& [other, relation] : control->relations(QAccessible::Label)) {
        labels.append(other->object());
    }
    return labels;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void fieldsAreNamedByTheirLabels_data() {
        // QFETCH finds a column by its name and needs the same type, so a renamed or retyped
        // column has to change in both methods.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::newRow("Dnar") << "Dnar"
                              << "Label1"
                              << "D - наружный диаметр"
                              << "мм";
        QTest::newRow("dvnutr") << "dvnutr"
                                << "Label2"
                                << "d - внутренний диаметр"
                                << "мм";
        QTest::newRow("L") << "L"
                           << "Label3"
                           << "L - длина"
                           << "мм";
        QTest::newRow("Gamma") << "Gamma"
                               << "Label4"
                               << "Плотность материала"
                               << "кг/дм3";
    }

    void fieldsAreNamedByTheirLabels() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        FormFixture f;
        QAccessibleInterface* control = accessibleOf(f.field(qPrintable(field)));
        QVERIFY(control);
        QCOMPARE(control->role(), QAccessible::EditableText);
        QCOMPARE(control->text(QAccessible::Name), name);
        QCOMPARE(control->text(QAccessible::Description), unit);
        // Comparing whole lists demands exactly one labelling widget: a second label tied to the
        // same field would fail here even if the name still matched.
        QCOMPARE(labelsOf(control), {f.form.findChild<QLabel*>(label)});
    }

    // A typed value is what the reader reads out as the field's value, beside its name.
    void fieldValueIsWhatWasTyped() {
        FormFixture f;
        f.fill({"57", "3", "1000", "7.85"});
        QAccessibleInterface* control = accessibleOf(f.field("Gamma"));
        QCOMPARE(control->text(QAccessible::Value), QStringLiteral("7.85"));
        // The name is compared after typing as well, to show that the value does not replace it.
        QCOMPARE(control->text(QAccessible::Name), QStringLiteral("Плотность материала"));
    }

    void resultsListAndButtonsHaveNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("Resultat1") << "Resultat1"
                                   << "Результаты" << QAccessible::EditableText;
        QTest::newRow("Raschet") << "Raschet"
                                 << "Рассчитать" << QAccessible::Button;
        QTest::newRow("Sbros") << "Sbros"
                               << "Сброс" << QAccessible::Button;
        QTest::newRow("Vyhod") << "Vyhod"
                               << "Выход" << QAccessible::Button;
    }

    void resultsListAndButtonsHaveNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        FormFixture f;
        QAccessibleInterface* widget = accessibleOf(f.form.findChild<QWidget*>(control));
        QVERIFY(widget);
        QCOMPARE(widget->role(), role);
        QCOMPARE(widget->text(QAccessible::Name), name);
    }

    // The list is read-only to the reader as to the keyboard, and reads out its lines.
    void resultsListReadsOutItsLines() {
        FormFixture f;
        f.fill({"57", "3", "1000", "7.85"});
        f.click("Raschet");
        QAccessibleInterface* list = accessibleOf(f.results());
        QVERIFY(list->state().readOnly);
        // The line sums up the four inputs. The mass follows from a ring of outer diameter 57 and
        // inner diameter 3: 3.14 / 4 * (57² - 3²) = 2543.4 mm², times 1000 mm is 2.5434 dm³, times
        // 7.85 gives 19.966. With a more exact pi it would be 19.976, so the expected text also
        // pins the rounded constant.
        QCOMPARE(list->text(QAccessible::Value),
                 QStringLiteral("Труба 57x3 L=1000 мм Масса 19.966 кг"));
    }

    void aboutBoxMemoAndOKHaveNames() {
        TOProgr1 box;
        QAccessibleInterface* memo = accessibleOf(box.findChild<QWidget*>("Memo1"));
        QVERIFY(memo);
        QCOMPARE(memo->text(QAccessible::Name), QStringLiteral("Comments"));
        // "Comments" is both the text read out as the memo's name and the object name of the label
        // that provides it.
        QCOMPARE(labelsOf(memo), {box.findChild<QLabel*>("Comments")});
        // Only the opening words are compared, so the rest of the memo may change without touching
        // this test.
        QVERIFY(memo->text(QAccessible::Value)
                    .startsWith(QStringLiteral("Программа для рассчета массы трубы и")));
        QAccessibleInterface* ok = accessibleOf(box.findChild<QWidget*>("OKButton"));
        QVERIFY(ok);
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
