#pragma once

#include "engine/host/Host.h"

#include <random>

namespace engine {

// A host without a window or a sound card, on which every run with one seed is the same. Its date
// moves with the ticks, and its local time is UTC.
class HeadlessHost : public Host {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::int64_t startSeconds = 1'767'261'600; // 10:00 on 1 January 2026
        std::string systemName = "Linux";
        // Where sounds go: by default nowhere, and they still take their time.
        Speaker* speaker = nullptr;
    };

    explicit HeadlessHost(Options options);

    double random() override;
    std::int64_t now() const override;
    std::tm localTime() const override;
    std::string systemName() const override { return _options.systemName; }
    void keepAwake(bool awake) override { _awake = awake; }
    Speaker* speaker() override { return _options.speaker; }

    bool keptAwake() const { return _awake; }
    void setSystemName(std::string name) { _options.systemName = std::move(name); }
    // Moves the date without running the ticks between.
    void skipSeconds(std::int64_t seconds) { _options.startSeconds += seconds; }

private:
    Options _options;
    std::mt19937_64 _generator;
    bool _awake = false;
};

} // namespace engine
