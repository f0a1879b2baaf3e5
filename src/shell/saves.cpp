/*
 * Moves typed values between the game and the preference store. Encode and decode overloads
 * translate records and lists to and from JSON, and LocalSave picks between that and direct
 * storage by type. A read that fails anywhere in decoding throws, and LoadData turns this into the
 * caller's fallback. The hint defaults and the scene-object queries are built on top, and they
 * rely on LoadData dropping a value it cannot read.
 */
#include "shell/saves.h"

#include <numeric>

#include "platform/engine/log.h"
#include "platform/prefs/store.h"
#include "platform/ui/blueprint.h"

namespace {

using engine::Level;
using namespace ConditionState;

// Sets both the seeded ids, 0 to 499, and the upper bound accepted on load. If it is lowered, a
// stored list that still ends in 499 fails the check and is replaced by the default.
constexpr int kSeededHints = 500;

Json encoded(int number) {
    return number;
}

Json encoded(const Volumes& volumes) {
    return Json::List{volumes[0], volumes[1]};
}

// These field names are the save format and must match the ones read in decode for Tooldata.
Json encoded(const Tooldata& tool) {
    return Json::Record{{"id", tool.id},       {"name", tool.name},
                        {"clue", tool.clue},   {"introduce", tool.introduce},
                        {"times", tool.times}, {"watchad", tool.watchad}};
}

// The element overloads must stand above this template: a call on an int inside it finds only
// functions declared before it.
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

// A JSON null is read as empty text rather than as an error.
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

// Appends, so the target must start empty, as LoadData's fresh value does. One bad element throws
// and the whole list is given up.
template <class T>
void decode(const Json& json, std::vector<T>& elements) {
    for (const Json& element : json.asList()) decode(element, elements.emplace_back());
}

void decode(const Json& json, TipsModel& hints) {
    decode(json["alltipsnumberlist"], hints.alltipsnumberlist);
    const auto& pending = hints.alltipsnumberlist;
    if (pending.empty()) throw std::runtime_error("expected a pending hint");
    // Finds a neighbour pair where the first is not smaller, so duplicates fail too: 3, 5, 5 is
    // rejected at 5, 5. With strict order established, checking the first and last id below bounds
    // them all.
    if (std::ranges::adjacent_find(pending, std::greater_equal()) != pending.end())
        throw std::runtime_error("the pending hints are not in ascending order");
    if (pending.front() < 0 || pending.back() >= kSeededHints)
        throw std::runtime_error("a hint id is out of range");
    hints.nowtipsalreadywatchad = json["nowtipsalreadywatchad"].asBool();
}

prefs::Store& store() {
    return prefs::Store::current();
}

/// A tool whose record cannot be read, or that this build has no picture of, is left out of the inventory.
void decodeTool(const Json& json, Tooldata& tool) {
    decode(json, tool);
    if (!ui::hasItem("ui://Assembly/" + std::to_string(tool.id)))
        throw std::runtime_error("there is no tool " + std::to_string(tool.id));
}

// Uses the same test as loading, so exactly the records that a load leaves out are carried over by
// a save. With two different tests, records could be lost or doubled.
bool isUsableTool(const Json& json) {
    try {
        Tooldata tool;
        decodeTool(json, tool);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// One by one: a record that cannot be used is left out, and said once.
void decode(SaveKey key, const Json& json, std::vector<Tooldata>& tools) {
    for (const Json& element : json.asList()) {
        try {
            // The element is added before it is decoded, so a failure must take the half-filled
            // one off again.
            decodeTool(element, tools.emplace_back());
        } catch (const std::exception& error) {
            tools.pop_back();
            store().warnOnce(std::string(key.name) + ": the record " + element.dump() +
                             " is left out of the tool bar (" + error.what() +
                             ") and kept in the store as it is");
        }
    }
}

template <class T>
void decode(SaveKey, const Json& json, T& value) {
    decode(json, value);
}

template <class T>
Json encoded(SaveKey, const T& value) {
    return encoded(value);
}

/// The stored records that this build cannot use stay, after the others, for a build that can.
Json encoded(SaveKey key, const std::vector<Tooldata>& tools) {
    Json::List list = encoded(tools).asList();
    try {
        // Reads the old text before SaveData overwrites it. If the store holds tools 1 and 999,
        // 999 has no picture, and the game saves 1 and 2, the result is 1, 2, 999.
        const Json stored = Json::parse(store().get(key.name).asString());
        for (const Json& element : stored.asList())
            if (!isUsableTool(element)) list.push_back(element);
    } catch (const std::exception&) {
        // Nothing was stored, or nothing that could be read.
    }
    return list;
}

// Loading and saving both branch on this, so a type always comes back in the form it was written.
template <class T>
constexpr bool kStoredAsIs = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

int storedOr(SaveKey key, int first) {
    // Load before asking HasKey: LoadData deletes an unreadable value, so the key then counts as
    // absent and gets the given default. In the other order, a damaged item that should default to
    // 1 would come back as 0.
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
        // Decoded into a local, so a value that fails halfway never reaches the caller.
        T value{};
        decode(key, kStoredAsIs<T> ? stored : Json::parse(stored.asString()), value);
        return value;
    } catch (const std::exception& error) {
        // The value gives way to the default of whoever reads it, in the file too with the next commit.
        engine::log(Level::Warning, "读取配置错误, key = " + std::string(key.name) + ", " + error.what() +
                                        "; it is replaced by its default");
        store().deleteKey(key.name);
        return fallback;
    }
}

template <class T>
bool LocalSave::SaveData(SaveKey key, const T& source, bool immedSave) {
    store().onUnwritten = [](const std::string& name) {
        engine::log(Level::Info, "Set default data: " + name);
    };
    // Must be if constexpr, so that the direct set is not compiled for records and lists.
    if constexpr (kStoredAsIs<T>)
        store().set(key.name, source);
    else
        store().set(key.name, encoded(key, source).dump());
    // Without immedSave the result is true although nothing was committed; the value waits in the
    // store for a later save.
    return !immedSave || store().save();
}

// The template bodies live in this file, so a type without a line below fails at link time
// elsewhere. A new type also needs its encode and decode overloads.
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

std::vector<std::string> LocalSave::SavedKeys() {
    return store().keys();
}

bool LocalSave::TakeUnkeptNotice() {
    return store().takeFailingNews();
}

// Holds one handler; a second call replaces the first.
void LocalSave::WhenUnkept(std::function<void()> tell) {
    store().onFailing = std::move(tell);
}

void LocalSave::ClearAllData() {
    store().deleteAll();
    store().save();
}

TipsModel InitGamedata::firstHintProgress() {
    // The parentheses make 500 elements; braces would make a single element of value 500.
    TipsModel hints{std::vector<int>(kSeededHints)};
    std::iota(hints.alltipsnumberlist.begin(), hints.alltipsnumberlist.end(), 0);
    return hints;
}

// Can run at each start, since progress already stored is kept.
void InitGamedata::FirstGameDataSet() {
    saveIfAbsent(Key::TipsProgress, firstHintProgress());
    saveIfAbsent(Key::TipsNowId, 0);
    saveIfAbsent(Key::TipsAlreadyFinish, std::vector<int>());
    saveIfAbsent(Key::NowCompletechapterNum, 0);
}

// Any value but 1 is reported as 0, so a stored 2 gives hidden; the stored number itself is
// unchanged.
Condition ControlItemCon::ControlvisibleTwoTypeShow(SaveKey datapath) {
    return storedOr(datapath, notshow) == show ? Condition{true, show} : Condition{false, notshow};
}

// Only 2 hides the item; a stored 0 is reported as visible with state 1.
Condition ControlItemCon::ControlvisibleTwoTypeHide(SaveKey datapath) {
    return storedOr(datapath, show) == alreadypickup ? Condition{false, alreadypickup}
                                                     : Condition{true, show};
}

Condition ControlItemCon::ControlvisibleThreeType(SaveKey datapath) {
    const int state = storedOr(datapath, notshow);
    // 1 gives visible, 2 gives hidden but keeps its state, and an unexpected 7 is reported as
    // hidden with state 0.
    return {state == show, state == show || state == alreadypickup ? state : notshow};
}

Condition ControlItemCon::ControlvisibleVariedType(SaveKey datapath) {
    const int state = storedOr(datapath, notshow);
    // Steps 1 and 3 are visible; the number is passed on unchanged, so 4 gives hidden with state
    // 4.
    return {state == 1 || state == 3, state};
}
