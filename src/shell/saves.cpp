#include "shell/saves.h"

#include <numeric>

#include "platform/engine/log.h"
#include "platform/prefs/store.h"

namespace {

using engine::Level;
using namespace ConditionState;

constexpr int kSeededHints = 500;

Json encoded(int number) {
    return number;
}

Json encoded(const Volumes& volumes) {
    return Json::List{volumes[0], volumes[1]};
}

Json encoded(const Tooldata& tool) {
    return Json::Record{{"id", tool.id},       {"name", tool.name},
                        {"clue", tool.clue},   {"introduce", tool.introduce},
                        {"times", tool.times}, {"watchad", tool.watchad}};
}

template <class T>
Json encoded(const std::vector<T>& elements) {
    Json::List list;
    for (const T& element : elements) list.push_back(encoded(element));
    return list;
}

Json encoded(const TipsModel& hints) {
    return Json::Record{{"alltipsnumberlist", encoded(hints.alltipsnumberlist)},
                        {"nowtipsalreadywatchad", hints.nowtipsalreadywatchad}};
}

void decode(const Json& json, int& number) {
    number = json.asInt();
}

void decode(const Json& json, float& number) {
    number = json.asFloat();
}

void decode(const Json& json, std::string& text) {
    text = json.isNull() ? "" : json.asString();
}

void decode(const Json& json, Volumes& volumes) {
    if (json.asList().size() < 2) throw std::runtime_error("expected two volumes");
    volumes = {json.asList()[0].asFloat(), json.asList()[1].asFloat()};
}

void decode(const Json& json, Tooldata& tool) {
    tool.id = json["id"].asInt();
    decode(json["name"], tool.name);
    decode(json["clue"], tool.clue);
    decode(json["introduce"], tool.introduce);
    tool.times = json["times"].asInt();
    tool.watchad = json["watchad"].asBool();
}

template <class T>
void decode(const Json& json, std::vector<T>& elements) {
    for (const Json& element : json.asList()) decode(element, elements.emplace_back());
}

void decode(const Json& json, TipsModel& hints) {
    decode(json["alltipsnumberlist"], hints.alltipsnumberlist);
    if (hints.alltipsnumberlist.empty()) throw std::runtime_error("expected a pending hint");
    hints.nowtipsalreadywatchad = json["nowtipsalreadywatchad"].asBool();
}

template <class T>
constexpr bool kStoredAsIs = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

prefs::Store& store() {
    return prefs::Store::current();
}

int storedOr(SaveKey key, int first) {
    const int stored = LocalSave::LoadData<int>(key);
    if (LocalSave::HasKey(key)) return stored;
    save(key, first);
    return first;
}

template <class T>
void saveIfAbsent(SaveKey key, const T& value) {
    if (!LocalSave::HasKey(key)) LocalSave::SaveData(key, value);
}

}  // namespace

template <class T>
T LocalSave::LoadData(SaveKey key, T fallback) {
    if (!HasKey(key)) {
        engine::log(Level::Info, "Use default data: " + std::string(key.name));
        return fallback;
    }
    try {
        const Json stored = store().get(key.name);
        T value{};
        decode(kStoredAsIs<T> ? stored : Json::parse(stored.asString()), value);
        return value;
    } catch (const std::exception& error) {
        engine::log(Level::Warning, "读取配置错误, key = " + std::string(key.name) + ", " + error.what());
        return fallback;
    }
}

template <class T>
bool LocalSave::SaveData(SaveKey key, const T& source, bool immedSave) {
    store().onUnwritten = [](const std::string& name) {
        engine::log(Level::Info, "Set default data: " + name);
    };
    if constexpr (kStoredAsIs<T>)
        store().set(key.name, source);
    else
        store().set(key.name, encoded(source).dump());
    return !immedSave || store().save();
}

#define SAVED_TYPE(T)                           \
    template T LocalSave::LoadData(SaveKey, T); \
    template bool LocalSave::SaveData(SaveKey, const T&, bool)
SAVED_TYPE(int);
SAVED_TYPE(float);
SAVED_TYPE(std::string);
SAVED_TYPE(Volumes);
SAVED_TYPE(TipsModel);
SAVED_TYPE(std::vector<int>);
SAVED_TYPE(std::vector<Tooldata>);

bool LocalSave::HasKey(SaveKey key) {
    return store().has(key.name);
}

void LocalSave::ClearAllData() {
    store().deleteAll();
    store().save();
}

TipsModel InitGamedata::firstHintProgress() {
    TipsModel hints{std::vector<int>(kSeededHints)};
    std::iota(hints.alltipsnumberlist.begin(), hints.alltipsnumberlist.end(), 0);
    return hints;
}

void InitGamedata::FirstGameDataSet() {
    saveIfAbsent(Key::TipsProgress, firstHintProgress());
    saveIfAbsent(Key::TipsNowId, 0);
    saveIfAbsent(Key::TipsAlreadyFinish, std::vector<int>());
    saveIfAbsent(Key::NowCompletechapterNum, 0);
}

Condition ControlItemCon::ControlvisibleTwoTypeShow(SaveKey datapath) {
    return storedOr(datapath, notshow) == show ? Condition{true, show} : Condition{false, notshow};
}

Condition ControlItemCon::ControlvisibleTwoTypeHide(SaveKey datapath) {
    return storedOr(datapath, show) == alreadypickup ? Condition{false, alreadypickup}
                                                     : Condition{true, show};
}

Condition ControlItemCon::ControlvisibleThreeType(SaveKey datapath) {
    const int state = storedOr(datapath, notshow);
    return {state == show, state == show || state == alreadypickup ? state : notshow};
}

Condition ControlItemCon::ControlvisibleVariedType(SaveKey datapath) {
    const int state = storedOr(datapath, notshow);
    return {state == 1 || state == 3, state};
}
