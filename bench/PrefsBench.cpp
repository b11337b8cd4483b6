/*
 * Times setting an integer and a string in a SqlitePrefsStore and saving them, against a database
 * file in a temporary folder that is removed afterwards.
 */
#include "platform/core/SqlitePrefsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ic {
namespace {

// What the wallet does after every change: two keys, one durable commit.
void BM_PrefsSaveTwoKeys(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "intercity-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner scope destroys the store before its folder is removed.
        SqlitePrefsStore store(folder + "/prefs.sqlite");
        int money = 0;
        for (auto _ : state) {
            // A new value each round gives every save a real change to write.
            ++money;
            store.SetInt("Local_Coin", money);
            store.SetString("Local_Coin_Hash", std::to_string(money));
            if (!store.Save()) {
                state.SkipWithError("Save failed");
                break;
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_PrefsSaveTwoKeys);

}  // namespace
}  // namespace ic
