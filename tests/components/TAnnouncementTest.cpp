// An announcement as a screen reader gets it: a notification that appears and is gone again.
#include "TAnnouncement.h"

#include "AccessibleEvents.h"
#include "ShowActive.h"
#include "TTestForm.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TEvent = TAccessibleEvents::TEvent;

TEST(TAnnouncement, IsANotificationNamedByItsTextThatShowsOnlyWhileAnnounced)
{
    QWidget window;
    TAnnouncement announcement(&window);
    announcement.Announce("Таблица: 2 строки");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&announcement);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Таблица: 2 строки");
    EXPECT_EQ(accessible->text(QAccessible::Description), "");
    // Announce has returned by now, so the notification is hidden again, yet its name still holds
    // the last text.
    EXPECT_TRUE(accessible->state().invisible);
    EXPECT_EQ(accessible->childCount(), 0);
    // The announcement names the window as its accessible parent; a later test checks that a form
    // does not list its announcement among its children.
    EXPECT_EQ(accessible->parent(), QAccessible::queryAccessibleInterface(&window));
}

// Offscreen Qt hands no events on: these run once more under X, on an accessibility bus.
class TAnnouncementEvents : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the bodies below can count on
        // active accessibility.
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no accessibility here; it runs under X too";
        // Accessibility is switched on from the event loop, so the state is waited for; a single
        // look could come too early.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "no accessibility bus, or QT_LINUX_ACCESSIBILITY_ALWAYS_ON unset";
    }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's own announcement, from the window the announcement speaks for; the same text twice is
// heard twice.
TEST_F(TAnnouncementEvents, EachAnnouncementIsQtsAnnouncementOfItsWindow)
{
    QWidget window;
    ASSERT_TRUE(ShowActive(window));
    TAnnouncement announcement(&window);
    // The recorder is made after the window is shown, so events from the showing are not in the
    // list.
    const TAccessibleEvents events(QAccessible::Notification);
    std::vector<TEvent> expected;
    // Three texts must give three events. If a repeated text were dropped, only two would arrive.
    for (const char* text : {"Таблица: 5 строк", "Таблица: 5 строк", "Таблица пуста"}) {
        announcement.Announce(text);
        expected.push_back({QAccessible::Announcement, text, true});
    }
    EXPECT_EQ(events.Events(), expected);
}

TEST_F(TAnnouncementEvents, NothingIsAnnouncedOnceItsWindowIsGone)
{
    auto window = std::make_unique<QWidget>();
    TAnnouncement announcement(window.get());
    // The window goes before the recorder starts, so its own end leaves no events. Announce then
    // has to cope with a window that no longer exists.
    window.reset();
    const TAccessibleEvents events(QAccessible::Notification);
    announcement.Announce("Таблица пуста");
    EXPECT_EQ(events.Events(), std::vector<TEvent>{});
}
#else
// A screen reader speaks a notification as it starts showing; the same text twice is heard twice.
TEST_F(TAnnouncementEvents, EachAnnouncementRenamesAndShowsItThenHidesIt)
{
    QWidget window;
    TAnnouncement announcement(&window);
    const TAccessibleEvents events(QAccessible::Notification);
    for (const char* text : {"Таблица: 5 строк", "Таблица: 5 строк", "Таблица пуста"}) announcement.Announce(text);
    // One announcement is three events, with the new name first so that the text is already in
    // place when the notification shows. The three texts below therefore make nine events.
    const auto heard = [](const QString& text) {
        return std::vector<TEvent>{{QAccessible::NameChanged, text, false},
                                   {QAccessible::ObjectShow, text, true},
                                   {QAccessible::ObjectHide, text, false}};
    };
    std::vector<TEvent> expected;
    for (const char* text : {"Таблица: 5 строк", "Таблица: 5 строк", "Таблица пуста"})
        for (const TEvent& event : heard(text)) expected.push_back(event);
    EXPECT_EQ(events.Events(), expected);
}
#endif

// It is no control: the form's children are its controls, before and after.
TEST_F(TAnnouncementEvents, AFormsAnnouncementStandsNowhereInItsTree)
{
    TTestForm form;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
    // Counted before the first announcement, so that a notification added to the form's children
    // would show as a difference.
    const int controls = window->childCount();
    const TAccessibleEvents events(QAccessible::Notification);
    // The same text is announced twice on purpose: the second must be spoken although the name has
    // not changed.
    form.Announce("Таблица: 1 строка");
    form.Announce("Таблица: 1 строка");
    EXPECT_EQ(window->childCount(), controls);
    for (int i = 0; i < window->childCount(); ++i) EXPECT_NE(window->child(i)->role(), QAccessible::Notification);
    // Only the events that Spoken picks out are kept, which makes this check the same for both
    // ways of announcing.
    std::vector<QString> spoken;
    for (const TEvent& event : events.Events())
        if (TAccessibleEvents::Spoken(event)) spoken.push_back(event.Name);
    EXPECT_EQ(spoken, (std::vector<QString>{"Таблица: 1 строка", "Таблица: 1 строка"}));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Two announcements of three events each. Indexes 3 to 5 belong to the second, so index 4 is
    // its ObjectShow.
    ASSERT_EQ(events.Events().size(), 6u);
    EXPECT_EQ(events.Events()[4], (TEvent{QAccessible::ObjectShow, "Таблица: 1 строка", true}));
#endif
}

} // namespace
