// Test main shared by every test program: a QApplication exists for the whole run, offscreen,
// under the locale VELMAR_TEST_LOCALE names (C.UTF-8 when unset), so that a run does not depend
// on the developer's locale and a run under another one (it_IT.UTF-8) really uses it.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const char* locale = std::getenv("VELMAR_TEST_LOCALE");
    if (!locale || !*locale) locale = "C.UTF-8";
    setenv("LC_ALL", locale, 1);  // before QApplication, which takes the process locale from it
    if (!std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "The locale %s is not installed (locale -a lists those that are)\n", locale);
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
