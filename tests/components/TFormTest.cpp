/*
 * Builds forms and checks the controls, fonts, frames and errors that come of it. Tests on the
 * fixture work with a TTestForm that is already shown and active; the others make their own forms,
 * so that they can watch the loading, choose the frame or make the loading fail. The frame and
 * schema tests go round the form resource and set properties by name through SetPublishedProperty;
 * the frame test then calls Loaded to lay the window out. The numbers and texts expected of
 * TTestForm have to agree with its resource, so a change to one needs a change to the other.
 */
#include "EConvertError.h"
#include "EFormError.h"
#include "FormClasses.h"
#include "FormLoading.h"
#include "QtPrivate.h"
#include "TApplication.h"
#include "TErrorBox.h"
#include "TFormWindow.h"
#include "TOpenFixedFrame.h"

#include "ExceptionMessage.h"
#include "ModalWatch.h"
#include "SampleValue.h"
#include "ShowActive.h"
#include "TTestForm.h"
#include "TableRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::HasSubstr;

class TFormFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Without an active window no widget has the focus, which the error box test relies on, so
        // a failure here ends the test early.
        ASSERT_TRUE(ShowActive(*FForm.Widget()));
    }

    TTestForm FForm;
};

// Notes the font each control has as it joins its window.
class TFontOnJoining : public QObject {
public:
    std::vector<QFont> Fonts;

protected:
    // ParentChange arrives once the new parent is set, so parentWidget() is already the window
    // joined. Widgets inside a control, such as the viewport of a text area, have another parent
    // and are not noted. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange && watched->isWidgetType())
            if (dynamic_cast<const TFormWindow*>(static_cast<QWidget*>(watched)->parentWidget()))
                Fonts.push_back(static_cast<QWidget*>(watched)->font());
        return false;
    }
};

// The form's font is in place before its controls are made, so that each has it from the
// start: set after them, it would reach every control as a change, and each would look its
// font up again, which costs much on a desktop with thousands of fonts.
TEST(TFormReading, MakesTheControlsWithTheFormsFont)
{
    TFontOnJoining joining;
    // The fonts are read while the form is being constructed, so the filter must be in place
    // before the form is made.
    qApp->installEventFilter(&joining);
    const TTestForm form(nullptr);
    qApp->removeEventFilter(&joining);
    // One font for each control. The ASSERT also keeps the loop below from passing on an empty
    // list.
    ASSERT_EQ(joining.Fonts.size(), 5u);
    for (const QFont& font : joining.Fonts) {
        EXPECT_EQ(font.family().toStdString(), "MS Sans Serif");
        // This holds for the heading too, though it ends up with 16 pixels: its own font is set
        // only after it has joined the window.
        EXPECT_EQ(font.pixelSize(), 11);
    }
}

TEST_F(TFormFixture, BuildsItsControlsFromTheResource)
{
    // These are ASSERTs because the checks below go through the pointers.
    ASSERT_NE(FForm.Heading, nullptr);
    ASSERT_NE(FForm.Entry, nullptr);
    ASSERT_NE(FForm.Notes, nullptr);
    ASSERT_NE(FForm.Start, nullptr);
    EXPECT_EQ(FForm.Name(), "TestForm");
    EXPECT_EQ(FForm.Entry->Owner(), &FForm);
    EXPECT_EQ(FForm.Entry->Widget()->parentWidget(), FForm.Widget());

    EXPECT_EQ(FForm.Caption(), "Проба <b>");
    // In Qt pos() includes the window's frame and size() does not, so 300 by 200 is the client
    // area.
    EXPECT_EQ(FForm.Widget()->pos(), QPoint(40, 30));
    EXPECT_EQ(FForm.Widget()->size(), QSize(300, 200));
    EXPECT_EQ(FForm.Widget()->minimumSize(), FForm.Widget()->maximumSize()) << "a fixed frame";
    EXPECT_FALSE(FForm.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(FForm.Entry->Widget()->geometry(), QRect(10, 40, 60, 21));
    EXPECT_EQ(FForm.Start->Widget()->geometry(), QRect(10, 150, 80, 30));
    EXPECT_EQ(FForm.Start->Caption(), "Пуск");
    EXPECT_EQ(FForm.Notes->Lines().Count(), 2);
    EXPECT_EQ(FForm.Notes->Lines()[1], "second");
}

TEST_F(TFormFixture, GivesEachControlItsFont)
{
    const QFont heading = FForm.Heading->Widget()->font();
    EXPECT_EQ(heading.pixelSize(), 16);
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(FForm.Entry->Widget()->font().pixelSize(), 11);
    // QFontInfo tells which font was really matched, where the QFont itself gives only the name
    // asked for. The test therefore needs Liberation Sans to be found.
    EXPECT_EQ(QFontInfo(heading).family(), "Liberation Sans");
    const auto* label = static_cast<QLabel*>(FForm.Heading->Widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->size(), label->sizeHint()) << "a label sizes itself to its text";
    EXPECT_EQ(label->pos(), QPoint(10, 5));
}

// The real modal box: OK closes it and the focus goes back where it was.
TEST_F(TFormFixture, TheErrorBoxIsModalAndGivesTheFocusBack)
{
    FForm.Entry->Widget()->setFocus();
    QString shown;
    // The text is copied inside the callback, while the box is sure to exist, and compared after
    // Dispatch has returned.
    const TModalWatch<TErrorBox> watch([&shown](TErrorBox& box) {
        shown = box.Text();
        box.findChild<QDialogButtonBox*>("buttons")->buttons().front()->click();
    });
    Application->Dispatch([](TObject*) { throw EConvertError("'x' is not a valid integer value"); }, nullptr);
    EXPECT_EQ(watch.Unexpected(), 0);
    // The exception's message has no full stop; the box shows it with one.
    EXPECT_EQ(shown, "'x' is not a valid integer value.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Activation comes back from the window system some time after the box closes, and until then
    // focusWidget() may be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.Widget()));
    EXPECT_EQ(QApplication::focusWidget(), FForm.Entry->Widget());
}

// The window's keepers of its fixed frame on native Wayland.
int FrameKeepers(const QWidget& window)
{
    // children() lists direct children only, so a keeper is counted only if the window itself is
    // its parent.
    const QObjectList children = window.children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const QObject* child) {
        return dynamic_cast<const TOpenFixedFrame*>(child) != nullptr;
    }));
}

struct FrameRow : TTableRow {
    std::string borderStyle;
    std::vector<std::string> borderIcons;
};

// Each row needs a bare TForm of its own, because the border has to be set before the window is
// first laid out.
class TFormFrame : public testing::TestWithParam<FrameRow> {};

// Laying a shown window out again leaves it as it is: up, with its flags and its frame.
TEST_P(TFormFrame, ASecondLayoutLeavesAShownWindowAsItIs)
{
    TForm form(nullptr);
    // Only the value is filled in here; the two empty places are for an event's handler and for a
    // referenced component. A failed ASSERT leaves the lambda, not the test.
    const auto set = [&form](std::string_view property, TFormValue value) {
        ASSERT_TRUE(SetPublishedProperty(form, "TForm", property, {std::move(value), {}, nullptr})) << property;
    };
    set("Left", std::int32_t{40});
    set("Top", std::int32_t{30});
    set("ClientWidth", std::int32_t{300});
    set("ClientHeight", std::int32_t{200});
    set("BorderStyle", TFormIdent{GetParam().borderStyle});
    set("BorderIcons", TFormSet{GetParam().borderIcons});
    form.Loaded();
    QWidget& window = *form.Widget();
    ASSERT_TRUE(ShowActive(window));
    // What is compared later is read from the shown window and not from the row, so the test holds
    // whatever the window manager made of the request.
    const Qt::WindowFlags flags = window.windowFlags();
    const QPoint place = window.pos();
    const QSize size = window.size();
    const QSize minimum = window.minimumSize();
    const QSize maximum = window.maximumSize();
    const int frames = FrameKeepers(window);

    // No property has changed since the first call. Setting a window's flags hides it in Qt, so a
    // layout that set them again without showing the window would fail the visibility check.
    form.Loaded();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowFlags(), flags);
    EXPECT_EQ(window.size(), size);
    // On native Wayland the compositor places the window, whatever Qt notes of a move.
    if (!IsNativeWayland()) {
        EXPECT_EQ(window.pos(), place);
    }
    EXPECT_EQ(window.minimumSize(), minimum);
    EXPECT_EQ(window.maximumSize(), maximum);
    EXPECT_EQ(FrameKeepers(window), frames);
    // A fixed frame on native Wayland has exactly one keeper, and the second layout must not add
    // another. For bsSizeable, or on any other platform, there is none.
    EXPECT_EQ(frames, IsNativeWayland() && GetParam().borderStyle == "bsSingle" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, TFormFrame, testing::Values(
    FrameRow{{"FixedWithEveryIcon"}, "bsSingle", {"biSystemMenu", "biMinimize", "biMaximize"}},
    FrameRow{{"FixedWithoutSystemMenu"}, "bsSingle", {"biMinimize"}},
    FrameRow{{"FixedWithNoIcons"}, "bsSingle", {}},
    FrameRow{{"SizeableWithEveryIcon"}, "bsSizeable", {"biSystemMenu", "biMinimize", "biMaximize"}},
    FrameRow{{"SizeableWithNoIcons"}, "bsSizeable", {}}),
    RowName);

// Binds a field the form does not have.
class TFormWithAStrayField : public TForm {
public:
    explicit TFormWithAStrayField(TComponent* owner) : TForm(owner)
    {
        // ButtonClick is bound because the resource asks for it; otherwise the missing handler
        // would be a second reason for the load to fail.
        LoadForm(*this, "TTestForm", {{Field("Missing", Missing)}, {{"ButtonClick", [](TObject*) {}}}});
    }
    TLabel* Missing = nullptr;
};

// Binds a field to a control of another class.
class TFormWithAWrongField : public TForm {
public:
    explicit TFormWithAWrongField(TComponent* owner) : TForm(owner)
    {
        LoadForm(*this, "TTestForm", {{Field("Entry", Entry)}, {{"ButtonClick", [](TObject*) {}}}});
    }
    // The resource does have an Entry, but it is not a TMemo, so the class is the only thing at
    // odds.
    TMemo* Entry = nullptr;
};

class TFormWithoutResource : public TForm {
public:
    // Empty bindings are enough, since the load already ends at the missing resource.
    explicit TFormWithoutResource(TComponent* owner) : TForm(owner) { LoadForm(*this, "TNoSuchForm", {}); }
};

template <class T>
std::string ErrorOf()
{
    // The error is thrown from within T's constructor, so the form is never completed and only the
    // message remains to be checked.
    return MessageOf<EFormError>([] { T form(nullptr); });
}

TEST(TFormReading, RefusesAFormAndAClassThatDisagree)
{
    // An absent name and a name of another class share the start of their message, so the second
    // check includes the words about the class. The third shows that the resource's name is looked
    // up in upper case.
    EXPECT_THAT(ErrorOf<TFormWithAStrayField>(), HasSubstr("no control 'Missing'"));
    EXPECT_THAT(ErrorOf<TFormWithAWrongField>(), HasSubstr("no control 'Entry' of the field's class"));
    EXPECT_THAT(ErrorOf<TFormWithoutResource>(), HasSubstr("no form resource :/TNOSUCHFORM"));
    EXPECT_THAT(MessageOf<EFormError>([] { TTestForm form(nullptr, false); }),
                HasSubstr("TTestForm has no handler 'ButtonClick'"));
}

// Every class a form may name: its controls' and the form's own.
std::vector<const TClassInfo*> FormClassInfos()
{
    std::vector<const TClassInfo*> infos(FormSchema.Controls.begin(), FormSchema.Controls.end());
    infos.push_back(FormSchema.Form);
    return infos;
}

// Every property the schema names can be set by its name, with a value of its kind.
TEST(TFormReading, EveryPropertyTheSchemaNamesCanBeSetByName)
{
    for (const TClassInfo* info : FormClassInfos()) {
        // One object per class takes all the properties in turn. The form's class is not made by
        // CreateControl, hence the separate case.
        std::unique_ptr<TControl> control =
            info == FormSchema.Form ? std::make_unique<TForm>(nullptr) : CreateControl(info->Name, nullptr);
        // Inherited properties are set under the name of the class itself, not of the level that
        // declares them, so the lookup has to climb to the parents as well.
        for (const TClassInfo* level = info; level; level = level->Parent)
            for (const TPropertyInfo& property : level->Properties) {
                bool taken = false;
                if (property.Kind == TPropertyKind::Event) {
                    taken =
                        SetPublishedProperty(*control, info->Name, property.Name, {{}, [](TObject*) {}, nullptr});
                } else if (property.Kind == TPropertyKind::Component) {
                    // Every class the reference may name is taken.
                    taken = true;
                    for (const TClassInfo* target : FormSchema.Controls) {
                        // For a reference, Values holds the properties its target must have. An
                        // empty list admits all classes, since all_of is true of an empty range.
                        const bool nameable = std::all_of(property.Values.begin(), property.Values.end(),
                                                          [target](std::string_view required) {
                                                              return target->FindProperty(required) != nullptr;
                                                          });
                        if (!nameable) continue;
                        const auto other = CreateControl(target->Name, nullptr);
                        // The old value of taken stands last, so the call is still made after an
                        // earlier class was refused.
                        taken = SetPublishedProperty(*control, info->Name, property.Name, {{}, {}, other.get()}) && taken;
                    }
                } else {
                    taken = SetPublishedProperty(*control, info->Name, property.Name,
                                                 {SampleValue(property), {}, nullptr});
                }
                EXPECT_TRUE(taken) << info->Name << "." << property.Name;
            }
        // An unknown property is answered with false, while an unknown class, below, throws.
        EXPECT_FALSE(SetPublishedProperty(*control, info->Name, "NoSuchProperty", {std::int32_t{1}, {}, nullptr}))
            << info->Name;
    }
    EXPECT_THROW(CreateControl("TGrid", nullptr), EFormError);
}

// Every colour a form may name has a colour to show.
TEST(TFormReading, EveryColourTheSchemaNamesIsKnown)
{
    for (std::string_view name : FormColorNames) EXPECT_NO_THROW(ColorFromIdent(name)) << name;
    // System colours follow the palette, so they are compared with it and not with fixed numbers.
    // clWindow is Base, the background of text fields, and not QPalette::Window.
    EXPECT_EQ(ColorFromIdent("clBtnFace"), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ColorFromIdent("clWindow"), QGuiApplication::palette().color(QPalette::Base));
    // This is the dark green of 128, unlike Qt::green, which is 0, 255, 0.
    EXPECT_EQ(ColorFromIdent("clGreen"), QColor(0, 128, 0));
    EXPECT_EQ(ColorFromIdent("clWhite"), QColor(255, 255, 255));
    EXPECT_THROW(ColorFromIdent("clNoSuchColour"), EFormError);
}

} // namespace
