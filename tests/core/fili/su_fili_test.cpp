// Work shared by threads: a thread that cannot be made leaves its part to the others.
#include "core/fili/su_fili.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// Threads of four asked for, the system making only `possibili` of them (then refusing as it does
// at its limit of threads): every piece of work is done once, on the threads made and this one.
TEST(SuFili, AThreadThatCannotBeMadeLeavesItsWorkToTheOthers) {
    for (const int possibili : {0, 1, 2, 3}) {
        SCOPED_TRACE(possibili);
        constexpr int pezzi = 2000;
        std::vector<std::atomic_int> fatti(pezzi);
        std::atomic_int prossimo{0};
        std::mutex guardia;
        std::set<std::thread::id> chi;
        const auto lavoro = [&] {
            for (int i; (i = prossimo++) < pezzi;) {
                ++fatti[std::size_t(i)];
                const std::lock_guard blocco(guardia);
                chi.insert(std::this_thread::get_id());
            }
        };
        int fatte = 0;
        const auto crea = [&](auto&& f) {
            if (fatte == possibili) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++fatte;
            return std::thread(std::forward<decltype(f)>(f));
        };
        vm::fili::su_fili(4, lavoro, crea);
        EXPECT_EQ(fatte, possibili);
        for (const auto& f : fatti) ASSERT_EQ(f.load(), 1);
        EXPECT_LE(chi.size(), std::size_t(possibili + 1));
        EXPECT_TRUE(chi.count(std::this_thread::get_id()) || possibili > 0);
    }
}

// A failure of the work on the calling thread comes out once the other threads are done.
TEST(SuFili, AFailureOnTheCallingThreadComesOutAfterTheOthersEnd) {
    std::atomic_int finiti{0};
    const auto chiamante = std::this_thread::get_id();
    const auto lavoro = [&] {
        if (std::this_thread::get_id() == chiamante) throw std::runtime_error("rotto");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finiti;
    };
    EXPECT_THROW(vm::fili::su_fili(3, lavoro), std::runtime_error);
    EXPECT_EQ(finiti.load(), 2);
}

} // namespace
