// What a screen-reader user hears after a press: how many lines the table holds.
#include "TApplication.h"
#include "TErrorBox.h"
#include "TableAnnouncement.h"
#include "Unit1.h"

#include "AccessibleEvents.h"
#include "ModalWatch.h"
#include "ShowActive.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(TableAnnouncement, CountsTheLinesWithTheRussianPlural)
{
    const struct {
        int Lines;
        const char* Heard;
    } cases[] = {
        {0, "Таблица пуста"},         {1, "Таблица: 1 строка"},       {2, "Таблица: 2 строки"},
        {4, "Таблица: 4 строки"},     {5, "Таблица: 5 строк"},        {11, "Таблица: 11 строк"},
        {12, "Таблица: 12 строк"},    {14, "Таблица: 14 строк"},      {20, "Таблица: 20 строк"},
        {21, "Таблица: 21 строка"},   {22, "Таблица: 22 строки"},     {25, "Таблица: 25 строк"},
        {30, "Таблица: 30 строк"},    {101, "Таблица: 101 строка"},   {111, "Таблица: 111 строк"},
        {112, "Таблица: 112 строк"},  {122, "Таблица: 122 строки"},   {1000, "Таблица: 1000 строк"},
        {1001, "Таблица: 1001 строка"}, {5000, "Таблица: 5000 строк"},
    };
    for (const auto& [lines, heard] : cases) EXPECT_EQ(TableAnnouncement(lines), heard) << lines;
}

// Offscreen Qt hands no events on: this runs once more under X, on an accessibility bus.
class TForm1AccessibilityEvents : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no accessibility here; it runs under X too";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "no accessibility bus, or QT_LINUX_ACCESSIBILITY_ALWAYS_ON unset";
        ASSERT_TRUE(ShowActive(*FForm->Widget()));
    }

    // The announcements a press made, as a screen reader hears them: each time one shows.
    std::vector<std::string> Press(const QString& entry)
    {
        auto* edit = static_cast<QLineEdit*>(FForm->Edit1->Widget());
        edit->clear();
        QTest::keyClicks(edit, entry);
        const TAccessibleEvents events(QAccessible::Notification);
        const TModalWatch<TErrorBox> boxes([](TErrorBox& box) { box.accept(); });
        QTest::mouseClick(FForm->Button1->Widget(), Qt::LeftButton);
        std::vector<std::string> heard;
        for (const TAccessibleEvents::TEvent& event : events.Events())
            if (TAccessibleEvents::Spoken(event)) heard.push_back(event.Name.toStdString());
        return heard;
    }

    std::unique_ptr<TForm1> FForm = std::make_unique<TForm1>(nullptr);
};

TEST_F(TForm1AccessibilityEvents, EachPressThatFillsTheTableAnnouncesItsLines)
{
    using Heard = std::vector<std::string>;
    const struct {
        const char* Entry;
        Heard Expected;
    } presses[] = {
        {"30", {"Таблица: 30 строк"}}, {"30", {"Таблица: 30 строк"}}, {"0", {"Таблица пуста"}},
        {"-4", {"Таблица пуста"}},     {"x", {}},                      {"5001", {}},
        {"1", {"Таблица: 1 строка"}},  {"21", {"Таблица: 21 строка"}},
    };
    for (const auto& [entry, expected] : presses) EXPECT_EQ(Press(entry), expected) << entry;
}

} // namespace
