// A sanitizer report in a program a test runs as a child fails that test, even where the test
// expects the program to fail: the child below fails as asked (a status other than 0, as the
// tests of a program's failure roads check) and reads past a heap block on its way. ctest passes
// this check only when the test fails with the child's report (support/rapporti_figli.h); without
// the check, the test saw the failure it expected and passed.
#include <QProcess>

#include <gtest/gtest.h>

TEST(Sanitizzato, AReportInAChildThatIsExpectedToFailFailsTheTest) {
    QProcess figlio;
    figlio.start(QStringLiteral(VELMAR_BINARY_DIR "/tests/sentinella_figlio"), {QStringLiteral("--sconosciuto")});
    ASSERT_TRUE(figlio.waitForStarted());
    ASSERT_TRUE(figlio.waitForFinished(120000));
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(figlio.exitCode(), 0);
}

// The same child on its good road: no report, and the test passes (so the failure above is the
// report's, not the way the child is run).
TEST(Sanitizzato, AChildWithoutAReportLeavesTheTestAsItIs) {
    QProcess figlio;
    figlio.start(QStringLiteral(VELMAR_BINARY_DIR "/tests/sentinella_figlio"), {QStringLiteral("--bene")});
    ASSERT_TRUE(figlio.waitForStarted());
    ASSERT_TRUE(figlio.waitForFinished(120000));
    EXPECT_EQ(figlio.exitCode(), 0);
}
