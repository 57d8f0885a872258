// The core's tests run under the locale of their environment, as both programs do once the
// toolkit has set it: a number written for a file or a drawing must not change with it.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
