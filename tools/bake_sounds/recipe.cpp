/*
 * Turns the JSON text of a recipe into a Recipe and evaluates the curves in it. ParseRecipe reads
 * the root and passes filters and layers to helpers, which in turn build curves, envelopes and
 * modulators. Each object goes through CheckKeys before its values are read, so a new key has to
 * be added both to that list and to the code that reads it. Absent optional keys take defaults,
 * and mistakes end the parse with an exception.
 */
#include "tools/bake_sounds/recipe.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stagor::sfx {

using nlohmann::json;

Curve::Curve(std::vector<std::pair<float, float>> points, bool logarithmic)
    : points_(std::move(points)), logarithmic_(logarithmic) {
  // At reads the front and back points without checking, so there must be at least one; an empty
  // list becomes a constant 0.
  if (points_.empty()) points_ = {{0, 0}};
}

float Curve::At(float t) const {
  if (t <= points_.front().first) return points_.front().second;
  for (size_t i = 1; i < points_.size(); ++i) {
    auto [t1, v1] = points_[i];
    // Stops at the first point not earlier than t. Two points may share a time to make a jump:
    // with [0, 1], [1, 1], [1, 0] the value is 1 at t = 1 and 0 right after.
    if (t > t1) continue;
    auto [t0, v0] = points_[i - 1];
    float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
    // Equal times give equal ratios: halfway from 100 to 400 is 200, where a straight line would
    // give 250. A ratio needs both ends above zero, so a glide to or from 0 falls back to the
    // straight line.
    if (logarithmic_ && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, u);
    return v0 + (v1 - v0) * u;
  }
  return points_.back().second;
}

namespace {

// Refuses keys that the recipe format does not know, so that a misspelt one is not silently ignored.
void CheckKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
  if (!object.is_object()) throw std::runtime_error(where + " must be an object");
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (const char* name : known) found = found || key == name;
    if (!found) throw std::runtime_error(where + " has an unknown key \"" + key + "\"");
  }
}

float Number(const json& object, const char* key, float fallback) {
  return object.contains(key) ? object.at(key).get<float>() : fallback;
}

Curve ParseCurve(const json& value, bool logarithmic) {
  // A bare number needs no logarithmic flag, since a single point is never interpolated.
  if (value.is_number()) return Curve(value.get<float>());
  std::vector<std::pair<float, float>> points;
  for (const json& point : value) {
    if (!point.is_array() || point.size() != 2)
      throw std::runtime_error("a curve point must be [time, value]");
    points.emplace_back(point[0].get<float>(), point[1].get<float>());
    // Curve::At searches forward and relies on this order. Equal times pass, only a step back is
    // refused.
    if (points.size() > 1 && points.back().first < points[points.size() - 2].first)
      throw std::runtime_error("curve points must go forward in time");
  }
  return Curve(std::move(points), logarithmic);
}

Lfo ParseLfo(const json& value, const std::string& where) {
  CheckKeys(value, {"rate", "depth", "shape"}, where);
  Lfo lfo{Number(value, "rate", 0), Number(value, "depth", 0), Wave::Sine};
  if (value.contains("shape")) lfo.shape = ParseWave(value["shape"]);
  return lfo;
}

std::vector<FilterSpec> ParseFilters(const json& list, const std::string& where) {
  std::vector<FilterSpec> filters;
  for (const json& item : list) {
    CheckKeys(item, {"type", "freq", "q", "gain"}, where);
    FilterSpec filter;
    // The type is the one required key of a filter; at() throws when it is absent.
    filter.type = ParseFilterType(item.at("type"));
    if (item.contains("freq")) filter.freq = ParseCurve(item["freq"], true);
    filter.q = Number(item, "q", filter.q);
    filter.gain = Number(item, "gain", 0);
    filters.push_back(std::move(filter));
  }
  return filters;
}

Layer ParseLayer(const json& item, const std::string& where) {
  CheckKeys(item,
            {"wave", "freq", "start", "length", "gain", "duty", "drive", "env", "amp", "vibrato", "tremolo",
             "fm", "filters", "repeat"},
            where);
  Layer layer;
  layer.wave = ParseWave(item.at("wave"));
  bool noise = layer.wave == Wave::Noise || layer.wave == Wave::Pink || layer.wave == Wave::Brown;
  // For noise the default 0 makes Oscillator::Next draw a fresh value every sample; pitched waves
  // fall back to 440 Hz.
  layer.freq = item.contains("freq") ? ParseCurve(item["freq"], true) : Curve(noise ? 0.0f : 440.0f);
  layer.start = Number(item, "start", 0);
  layer.length = Number(item, "length", -1);
  layer.gain = Number(item, "gain", 0);
  layer.duty = Number(item, "duty", 0.5f);
  layer.drive = Number(item, "drive", 0);
  if (item.contains("env")) {
    const json& env = item["env"];
    CheckKeys(env, {"attack", "hold", "decay", "sustain", "release"}, where + ".env");
    // The values are matched to the fields of Envelope by position, so both must keep the same
    // order.
    layer.env = {Number(env, "attack", 0.002f), Number(env, "hold", 0), Number(env, "decay", 0),
                 Number(env, "sustain", 1), Number(env, "release", 0.01f)};
    // A decay without a sustain is taken to die away: {"decay": 0.3} heads for 0, whereas the
    // default sustain of 1 would leave it nothing to fall to.
    if (!env.contains("sustain") && env.contains("decay")) layer.env.sustain = 0;
  }
  if (item.contains("amp")) layer.amp = ParseCurve(item["amp"], false);
  if (item.contains("vibrato")) layer.vibrato = ParseLfo(item["vibrato"], where + ".vibrato");
  if (item.contains("tremolo")) layer.tremolo = ParseLfo(item["tremolo"], where + ".tremolo");
  if (item.contains("fm")) {
    CheckKeys(item["fm"], {"ratio", "index"}, where + ".fm");
    // An fm block that leaves out its keys still modulates, with ratio 1 and index 1; without the
    // block both stay 0 from Layer.
    layer.fmRatio = Number(item["fm"], "ratio", 1);
    layer.fmIndex = ParseCurve(item["fm"].value("index", json(1.0)), false);
  }
  if (item.contains("filters")) layer.filters = ParseFilters(item["filters"], where + ".filters");
  if (item.contains("repeat")) {
    const json& r = item["repeat"];
    CheckKeys(r, {"count", "every", "jitter", "pitchJitter", "gainJitter", "decay"}, where + ".repeat");
    // Filled by position too, in the field order of Repeat.
    layer.repeat = {r.value("count", 1),         Number(r, "every", 0.1f),   Number(r, "jitter", 0),
                    Number(r, "pitchJitter", 0), Number(r, "gainJitter", 0), Number(r, "decay", 0)};
  }
  return layer;
}

}  // namespace

Recipe ParseRecipe(const std::string& text) {
  // The arguments are no callback, exceptions on malformed text, and comments allowed.
  json root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  CheckKeys(root,
            {"length", "rate", "seed", "peak", "loop", "loopFade", "drive", "filters", "echo", "layers"},
            "the recipe");
  Recipe recipe;
  recipe.length = root.at("length").get<float>();
  // Written as a negated range so that NaN, which fails every comparison, is refused along with 0
  // and negatives.
  if (!(recipe.length > 0 && recipe.length <= 60))
    throw std::runtime_error("length must be within 0..60 seconds");
  recipe.rate = root.value("rate", 44100);
  if (recipe.rate < 8000 || recipe.rate > 96000) throw std::runtime_error("rate must be within 8000..96000");
  // The type of the default decides how the value is read; a plain 1 would read the seed as an int
  // and lose large ones.
  recipe.seed = root.value("seed", uint64_t(1));
  recipe.peak = Number(root, "peak", -1);
  recipe.loop = root.value("loop", false);
  recipe.loopFade = Number(root, "loopFade", 0.05f);
  recipe.drive = Number(root, "drive", 0);
  if (root.contains("filters")) recipe.filters = ParseFilters(root["filters"], "filters");
  if (root.contains("echo")) {
    CheckKeys(root["echo"], {"time", "feedback", "mix"}, "echo");
    recipe.echo = {Number(root["echo"], "time", 0), Number(root["echo"], "feedback", 0),
                   Number(root["echo"], "mix", 0)};
  }
  const json& layers = root.at("layers");
  // The index goes into the messages, so a misspelt key in the envelope of the third layer is
  // reported under layers[2].env.
  for (size_t i = 0; i < layers.size(); ++i)
    recipe.layers.push_back(ParseLayer(layers[i], fmt::format("layers[{}]", i)));
  if (recipe.layers.empty()) throw std::runtime_error("a recipe needs at least one layer");
  return recipe;
}

}  // namespace stagor::sfx
