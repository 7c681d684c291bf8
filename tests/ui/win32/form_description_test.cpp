// The Win32 view's form descriptions against the Qt view's .ui files: the same controls, of the
// same kinds, at the same places and sizes, with the same captions, in the same tab order, the
// same labels naming the same controls, and the same menu; so that the two windows cannot drift
// apart.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls.h"
#include "form_description.h"

namespace {

using korvelin::win32::CaptionSource;
using korvelin::win32::ControlKind;
using korvelin::win32::ControlSpec;
using korvelin::win32::FormSpec;

// One widget element of a .ui file. The geometry stays zero and the texts stay empty where the
// file gives no such property, so an omitted property is compared as that.
struct UiWidget {
    std::string className;
    std::string parent;  // the enclosing widget's name
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;  // text, plainText or windowTitle
    bool hasPixmap = false;
    std::string buddy;  // the control a label names
};

struct UiForm {
    std::string root;
    // Keyed by object name, so the comparison does not depend on the order in which the file holds
    // the widgets; tab stops and menu actions are vectors because their order is compared.
    std::map<std::string, UiWidget> widgets;
    std::vector<std::string> tabStops;
    std::vector<std::string> menuActions;
    std::map<std::string, std::string> actionTexts;
};

// Reads what the comparison needs from a .ui file: every widget with its class, parent,
// geometry and text; the tab stops; the menu's actions in order and their texts.
class UiReader {
  public:
    // Reads the whole file while the object is built, after which form holds the result. The open
    // elements are followed by three pieces of state: the stack of widgets, the property name and
    // the action flag. start sets them and end takes them back.
    explicit UiReader(const char* path) {
        QFile file(QString::fromUtf8(path));
        if (!file.open(QIODevice::ReadOnly)) {
            // The failure does not stop the test by itself. form stays empty, and the caller's
            // ui.widgets.at(ui.root) then throws, which also fails the test.
            ADD_FAILURE() << "cannot read " << path;
            return;
        }
        // The reader keeps a pointer to file, which ends with this constructor, so nothing may be
        // read from xml_ later.
        xml_.setDevice(&file);
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement()) {
                start();
            } else if (xml_.isEndElement()) {
                end();
            }
        }
        EXPECT_FALSE(xml_.hasError()) << path << ": " << xml_.errorString().toStdString();
    }

    UiForm form;

  private:
    std::string attribute(const char* name) const {
        return xml_.attributes().value(QString::fromLatin1(name)).toString().toStdString();
    }

    void start() {
        const QStringView element = xml_.name();
        if (element == u"widget") {
            const std::string name = attribute("name");
            if (form.root.empty()) {
                form.root = name;
            }
            UiWidget widget;
            widget.className = attribute("class");
            // Taken before the widget's own name goes on the stack, so the top is still the
            // enclosing widget.
            widget.parent = widgets_.empty() ? "" : widgets_.back();
            form.widgets[name] = widget;
            widgets_.push_back(name);
        } else if (element == u"action" && !inAction_) {
            action_ = attribute("name");
            inAction_ = true;
        } else if (element == u"property") {
            property_ = attribute("name");
        } else if (element == u"addaction") {
            form.menuActions.push_back(attribute("name"));
        } else if (element == u"tabstop") {
            // readElementText also consumes the end tag, so end is not called for tabstop,
            // cstring, string or the numbers of a rectangle, and has no branch for them.
            form.tabStops.push_back(xml_.readElementText().toStdString());
        } else if (element == u"pixmap" && !widgets_.empty()) {
            current().hasPixmap = true;
        } else if (element == u"cstring" && property_ == "buddy" && !widgets_.empty()) {
            current().buddy = xml_.readElementText().toStdString();
        } else if (element == u"string") {
            text(xml_.readElementText().toStdString());
        } else if (property_ == "geometry" && !widgets_.empty() && inRect(element)) {
            // The property name is checked as well as the element, since the tag names x and width
            // say nothing of the property they belong to.
            geometry(element, xml_.readElementText().toInt());
        }
    }

    void end() {
        const QStringView element = xml_.name();
        if (element == u"widget") {
            widgets_.pop_back();
        } else if (element == u"action") {
            inAction_ = false;
        } else if (element == u"property") {
            // Cleared so that a later element outside a property is not taken for part of this
            // one.
            property_.clear();
        }
    }

    static bool inRect(QStringView element) {
        return element == u"x" || element == u"y" || element == u"width" || element == u"height";
    }

    // Needs an open widget: back on an empty stack is undefined, so callers test widgets_ first.
    UiWidget& current() { return form.widgets[widgets_.back()]; }

    void text(const std::string& value) {
        // The action is tested first: it can lie inside the window's widget element, and its text
        // would then overwrite the window's own.
        if (inAction_ && property_ == "text") {
            form.actionTexts[action_] = value;
        } else if (!widgets_.empty() && (property_ == "text" || property_ == "plainText" ||
                                         property_ == "windowTitle")) {
            current().text = value;
        }
    }

    void geometry(QStringView element, int value) {
        UiWidget& widget = current();
        if (element == u"x") {
            widget.x = value;
        } else if (element == u"y") {
            widget.y = value;
        } else if (element == u"width") {
            widget.width = value;
        } else {
            widget.height = value;
        }
    }

    QXmlStreamReader xml_;
    std::vector<std::string> widgets_;
    std::string property_;
    std::string action_;
    bool inAction_ = false;
};

ControlKind kindOf(const UiWidget& widget) {
    if (widget.className == "QLabel") {
        // Qt uses one class for text and pictures, so a pixmap in the file tells them apart.
        return widget.hasPixmap ? ControlKind::Picture : ControlKind::Label;
    }
    if (widget.className == "QLineEdit") {
        return ControlKind::Edit;
    }
    if (widget.className == "QPlainTextEdit") {
        return ControlKind::Memo;
    }
    if (widget.className == "QPushButton") {
        return ControlKind::Button;
    }
    // Whatever class is not named above counts as a panel, so a new kind of control needs a branch
    // here before it can match.
    return ControlKind::Panel;
}

// The .ui widgets that are controls: not the window, its central widget or its menu bar.
std::set<std::string> uiControls(const UiForm& ui) {
    std::set<std::string> names;
    for (const auto& [name, widget] : ui.widgets) {
        if (name != ui.root && widget.className != "QWidget" && widget.className != "QMenuBar") {
            names.insert(name);
        }
    }
    return names;
}

std::vector<std::string> tabOrderOf(const FormSpec& form) {
    std::vector<const ControlSpec*> stops;
    for (const ControlSpec& control : form.controls) {
        if (control.tabOrder != korvelin::win32::kNoTabStop) {
            stops.push_back(&control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabOrder < b->tabOrder; });
    std::vector<std::string> names;
    for (const ControlSpec* control : stops) {
        names.emplace_back(control->name);
    }
    return names;
}

// The enclosing .ui widget that is itself a control, if any.
std::string uiParentControl(const UiForm& ui, const UiWidget& widget) {
    const std::set<std::string> controls = uiControls(ui);
    // A widget placed straight on the window or its central widget gives an empty name, which is
    // what kNoParent is turned into on the Win32 side.
    return controls.contains(widget.parent) ? widget.parent : "";
}

void expectSameControls(const FormSpec& form, const UiForm& ui) {
    std::set<std::string> described;
    for (const ControlSpec& control : form.controls) {
        SCOPED_TRACE(std::string(control.name));
        described.emplace(control.name);
        const auto found = ui.widgets.find(std::string(control.name));
        // ASSERT leaves this function at once, since found could not be dereferenced; the checks
        // after the loop are then skipped too. It works here because the function returns void.
        ASSERT_NE(found, ui.widgets.end()) << "not in the Qt form";
        const UiWidget& widget = found->second;
        EXPECT_EQ(control.kind, kindOf(widget));
        EXPECT_EQ(control.left, widget.x);
        EXPECT_EQ(control.top, widget.y);
        EXPECT_EQ(control.width, widget.width);
        EXPECT_EQ(control.height, widget.height);
        // Captions with another source are not fixed in the description, so they are not compared.
        if (control.captionSource == CaptionSource::Fixed) {
            EXPECT_EQ(std::string(control.caption), widget.text);
        }
        // control.parent is an index into form.controls, turned into a name because the Qt side
        // knows names.
        const std::string parent =
            control.parent == korvelin::win32::kNoParent
                ? ""
                : std::string(form.controls[static_cast<std::size_t>(control.parent)].name);
        EXPECT_EQ(parent, uiParentControl(ui, widget));
    }
    // The loop finds controls that the Qt form lacks; comparing the sets also finds those that the
    // description lacks.
    EXPECT_EQ(described, uiControls(ui)) << "the two forms have different controls";
    EXPECT_EQ(tabOrderOf(form), ui.tabStops);

    std::map<std::string, std::string> buddies;
    for (const auto& buddy : form.buddies) {
        buddies[std::string(form.controls[static_cast<std::size_t>(buddy.label)].name)] =
            std::string(form.controls[static_cast<std::size_t>(buddy.control)].name);
    }
    std::map<std::string, std::string> uiBuddies;
    for (const auto& [name, widget] : ui.widgets) {
        if (!widget.buddy.empty()) {
            uiBuddies[name] = widget.buddy;
        }
    }
    EXPECT_EQ(buddies, uiBuddies) << "the labels name other controls";
}

TEST(Win32FormDescription, MainWindowMatchesTheQtForm) {
    const UiForm ui = UiReader(KRUG_UI).form;
    const FormSpec& form = korvelin::win32::kMainForm;
    const UiWidget& window = ui.widgets.at(ui.root);
    EXPECT_EQ(std::string(form.caption), window.text);
    EXPECT_EQ(form.left, window.x);
    EXPECT_EQ(form.top, window.y);
    EXPECT_EQ(form.clientWidth, window.width);
    expectSameControls(form, ui);

    std::vector<std::string> menu;
    for (const auto& item : form.menu) {
        menu.emplace_back(item.name);
        // at throws for an action that the .ui file does not define, which fails the test rather
        // than comparing with an empty caption.
        EXPECT_EQ(std::string(item.caption), ui.actionTexts.at(std::string(item.name)));
    }
    EXPECT_EQ(menu, ui.menuActions);
}

TEST(Win32FormDescription, AboutBoxMatchesTheQtForm) {
    const UiForm ui = UiReader(ABOUT_BOX_UI).form;
    const FormSpec& form = korvelin::win32::kAboutForm;
    const UiWidget& window = ui.widgets.at(ui.root);
    EXPECT_EQ(std::string(form.caption), window.text);
    EXPECT_EQ(form.clientWidth, window.width);
    EXPECT_EQ(form.clientHeight, window.height);
    expectSameControls(form, ui);
}

// The window's rules name the controls; the form description must hold each of them, in the
// tab order the rules follow.
TEST(Win32FormDescription, HoldsEveryControlOfTheRulesInTheirTabOrder) {
    std::vector<std::string> rules;
    for (korvelin::ui::Control control : korvelin::ui::kTabOrder) {
        rules.emplace_back(korvelin::ui::controlName(control));
    }
    // An exact comparison: a tab stop that the rules do not know fails as well. With the main
    // window's test, this ties the rules, the description and the .ui file to one order.
    EXPECT_EQ(rules, tabOrderOf(korvelin::win32::kMainForm));
}

}  // namespace
