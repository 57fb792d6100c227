/*
 * Runs the tests under a listener that fails the current one when an exception is logged that no
 * LogCapture expects.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    base::SetPrintedLogLevel(base::LogLevel::Error);
    const base::LogListener failOnException([](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Exception && !LogCapture::AreExceptionsExpected()) {
            ADD_FAILURE() << "The frame loop caught: " << line;
        }
    });
    return RUN_ALL_TESTS();
}
