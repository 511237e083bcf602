#include "par_source.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef KARVO_HAVE_CORE
#include "curves/calibration_table.h"
#include "curves/cometd.h"
#include "curves/scoring_curves.h"
#include "curves/curve_at.h"
#include "driver/calibration_search.h"
#else
#include "calibration_file.h"
#endif

namespace calib {

#ifdef KARVO_HAVE_CORE

struct ParSource::Impl {
    CalibrationTable table;
    ScoringCurves curves;
};

ParSource::ParSource(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->table = loadCalibrationFile(path);
}

void ParSource::derive(float total, std::int32_t quotaBalls) {
    const float score = total;
    const std::int32_t balls = quotaBalls;
    cometd(score, balls, impl_->table, impl_->curves);
}

std::int32_t ParSource::par(std::int32_t ball, std::int32_t quotaBalls, std::int32_t wicketsLost,
                            float total) const {
    return plainParScore(impl_->curves.wickets, ball, quotaBalls, wicketsLost, total);
}

const std::array<float, 101>& ParSource::progress() const { return impl_->curves.progress; }

const std::array<float, 101>& ParSource::wicketCurve(int wicketsLost) const {
    return impl_->curves.wickets[static_cast<std::size_t>(wicketsLost)];
}

bool ParSource::usesProgramsLibrary() { return true; }

#else

namespace {

float curveAtLocal(const std::array<float, 101>& curve, float percent) {
    const int i = static_cast<int>(percent);
    const int j = i <= 99 ? i + 1 : 100;
    const double f = static_cast<double>(percent) - i;
    return static_cast<float>(curve[i] + (static_cast<double>(curve[j]) - curve[i]) * f);
}

}  // namespace

struct ParSource::Impl {
    std::array<std::array<float, 11>, 600> rows{};
    std::array<float, 101> progress{};
    std::array<std::array<float, 101>, 10> wickets{};
};

ParSource::ParSource(const std::string& path) : impl_(std::make_unique<Impl>()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open calibration file " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto rows = parseCalibrationText(text.str());
    for (std::size_t r = 0; r < 600; ++r) {
        for (std::size_t c = 0; c < 11; ++c) {
            impl_->rows[r][c] = static_cast<float>(rows[r][c]);
        }
    }
}

void ParSource::derive(float score, std::int32_t balls) {
    Impl& s = *impl_;
    s.progress[0] = 0.0f;
    for (auto& curve : s.wickets) {
        curve[0] = 0.0f;
    }
    const float x = static_cast<float>(balls * 100.0 / 300.0);
    const int k = static_cast<int>(x);
    const float d = static_cast<float>(static_cast<double>(x) - k);
    const int k1 = k <= 99 ? k + 1 : 100;
    std::array<float, 101> c{};
    for (int p = 1; p <= 100; ++p) {
        c[p] = s.rows[299 + p][0];
    }
    const float g = static_cast<float>((c[k] + (static_cast<double>(c[k1]) - c[k]) * d) / 100.0);
    const float big = static_cast<float>(static_cast<double>(score) / g);
    const float q = static_cast<float>(big / 100.0);
    int lo = 6;
    int hi = 6;
    float t = 0.0f;
    if (q < 1.0f) {
        lo = hi = 1;
    } else if (q >= 1.0f && q < 5.0f) {
        const int n = static_cast<int>(q);
        lo = n;
        hi = n + 1;
        t = static_cast<float>((big - 100.0 * n) / 100.0);
    } else if (q >= 5.0f && q < 18.0f) {
        lo = 5;
        hi = 6;
        t = static_cast<float>((big - 500.0) / 1300.0);
    }
    for (int p = 1; p <= 100; ++p) {
        const auto& a = s.rows[static_cast<std::size_t>(100 * (lo - 1) + p - 1)];
        const auto& b = s.rows[static_cast<std::size_t>(100 * (hi - 1) + p - 1)];
        if (lo == hi) {
            s.progress[p] = a[0];
            for (int w = 0; w < 10; ++w) {
                s.wickets[w][p] = a[1 + w];
            }
        } else {
            s.progress[p] = static_cast<float>(a[0] + (static_cast<double>(b[0]) - a[0]) * t);
            for (int w = 0; w < 10; ++w) {
                s.wickets[w][p] =
                    static_cast<float>(a[1 + w] + (static_cast<double>(b[1 + w]) - a[1 + w]) * t);
            }
        }
    }
}

std::int32_t ParSource::par(std::int32_t ball, std::int32_t quotaBalls, std::int32_t wicketsLost,
                            float total) const {
    const float p = static_cast<float>(ball * 100.0 / quotaBalls);
    const float v = curveAtLocal(impl_->wickets[static_cast<std::size_t>(wicketsLost)], p);
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(v) * total / 100.0));
}

const std::array<float, 101>& ParSource::progress() const { return impl_->progress; }

const std::array<float, 101>& ParSource::wicketCurve(int wicketsLost) const {
    return impl_->wickets[static_cast<std::size_t>(wicketsLost)];
}

bool ParSource::usesProgramsLibrary() { return false; }

#endif

ParSource::~ParSource() = default;

}  // namespace calib
