// Locale database start-up and phrase lookups.
#include <benchmark/benchmark.h>

#include "localization/LocalizationService.h"
#include "localization/database/LocalesData.h"
#include "localization/sources/StandaloneTranslationSource.h"
#include "platform/core/Scene.h"

using namespace Quillwerk::Localization;

// Building the 847-locale database from its table (target: under 1 ms).
static void BM_BuildLocalesDatabase(benchmark::State& state) {
    Database::LocalesData::data();  // the table's records are made once, as in the game
    for (auto _ : state) {
        Database::LocaleDatabase db = Database::LocalesData::BuildDatabase();
        benchmark::DoNotOptimize(db.Count());
    }
}
BENCHMARK(BM_BuildLocalesDatabase)->Unit(benchmark::kMicrosecond);

// GetPhraseTranslation from sr-Latn-RS, found only in sr: three locales tried (target: under 200 ns).
static void BM_GetPhraseTranslationThreeLevels(benchmark::State& state) {
    World world;
    {
        ConstructionScope scope(world);
        auto* service = world.CreateObject("Localization", nullptr)->AddComponent<LocalizationService>();
        service->_locales = {Database::Locale::FromString("sr-Latn-RS")};
        service->_currentLocale = Database::Locale::FromString("sr-Latn-RS");
        auto* source =
            world.CreateObject("Translations", nullptr)->AddComponent<Source::StandaloneTranslationSource>();
        for (int i = 0; i < 200; ++i) source->AddTranslation("phrase_" + std::to_string(i), "en", "Text");
        source->AddTranslation("level_w_placeholder", "sr", "Ниво {0}");
    }
    world.Step(1.0f / 60.0f);
    const std::string phrase = "level_w_placeholder";
    if (LocalizationService::GetPhraseTranslation(phrase) != "Ниво {0}") state.SkipWithError("lookup failed");
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationService::GetPhraseTranslation(phrase));
}
BENCHMARK(BM_GetPhraseTranslationThreeLevels)->Unit(benchmark::kNanosecond);
