#pragma once
// The sanitizers' reports of the programs a test starts as children (velmar_eng, qorv, a script
// that runs them). A child that meets a fault ends with the status of a failure, which a test that
// expects the program to fail would take for the failure it expects. So every process the tests
// start writes its reports into a folder of this run (the sanitizers' log_path, set in the
// environment the children inherit) and ends with a status of the sanitizers' own (86, which no
// program of ours returns); after each test the folder is read, and a report found there fails
// that test, whatever status it expected, with the report in its failure. Reports that come after
// the last test fail the run.
#include <gtest/gtest.h>

#include <string>

namespace vm::prove {

// The sanitizers' exit status in the processes the tests start.
inline constexpr int stato_rapporto_figlio = 86;

// Makes the folder, sets the children's environment and adds the check after each test to
// gtest's listeners (it owns it). Call once, after InitGoogleTest.
void controlla_rapporti_figli();
// At the end of the run: false, every report printed, when a report came after the last test;
// removes the folder.
bool nessun_rapporto_rimasto();

} // namespace vm::prove
