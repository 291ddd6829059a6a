// What the library's Qt overrides answer when their body throws: Qt's GUI frames cannot pass
// an exception on.
#include "QtPrivate.h"

#include <gtest/gtest.h>

#include <new>

namespace {

TEST(AtQtBoundary, AnswersTheBodysResultOrElseTheFallback)
{
    EXPECT_EQ(AtQtBoundary([] { return 3; }, -1), 3);
    EXPECT_EQ(AtQtBoundary([]() -> int { throw std::bad_alloc(); }, -1), -1);
    EXPECT_EQ(AtQtBoundary([]() -> QString { throw std::bad_alloc(); }), QString());
}

TEST(AtQtBoundary, EndsTheExceptionOfABodyWithoutAResult)
{
    bool ran = false;
    AtQtBoundary([&ran] {
        ran = true;
        throw std::bad_alloc();
    });
    EXPECT_TRUE(ran);
}

} // namespace
