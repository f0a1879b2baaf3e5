/*
 * Cuts runs of art out of their sources as self-contained SVGs and draws each distinct one once.
 * cutLayer builds the SVG, with Cutter pulling in whatever it refers to, and Kiln::add files it
 * under a checksum of its content. Kiln::fire then loads what the cache folder has and bakes the
 * rest in forked processes. Those share no ordinary memory with the parent, so results come back
 * only through the cache files, which recall reads.
 */
#include "cook/layer.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "cook/raster.h"
#include "platform/engine/checksum.h"

namespace cook {
namespace {

/// Part of every cache key: raise it when the same SVG would now cook differently.
constexpr const char* kRecipe = "3";

// Copies elements into one new document. Whatever they refer to lands once in its defs under a
// fresh id: d0, d1 and so on. A cutter serves a single document, since its ids mean nothing in
// another.
class Cutter {
public:
    Cutter(Library& library, Element defs) : library_(library), defs_(defs) {}

    // Copies an element without its children. The source must be the one the element belongs to,
    // because references are looked up in its scope. Ids are dropped, as elements from different
    // files may share one; import assigns new ones.
    Element shell(Source& source, Element from, Element into, const char* name) {
        Element copy = into.append_child(name);
        for (auto attribute : from.attributes()) {
            const std::string_view key = attribute.name();
            if (key.starts_with("ui:") || key.starts_with("xmlns") || key == "id") continue;
            if (key == "href" || key == "xlink:href")
                setAttribute(copy, "href", import(source, from, attribute.value()));
            else
                setAttribute(copy, attribute.name(), withImports(source, from, attribute.value()));
        }
        return copy;
    }

    Element copy(Source& source, Element from, Element into) {
        if (from.type() != pugi::node_element) return into.append_copy(from);
        if (std::string_view(from.name()).starts_with("ui:")) return {};
        Element result = shell(source, from, into, from.name());
        for (Element child : from) copy(source, child, result);
        return result;
    }

private:
    // Rewrites each url(...) and recurses on the text after it, so "url(#a) url(#b)" can become
    // "url(#d0) url(#d1)".
    std::string withImports(Source& source, Element at, std::string value) {
        if (const size_t url = value.find("url("); url != value.npos) {
            const size_t start = url + 4, end = std::min(value.find(')', start), value.size());
            return value.substr(0, start) + import(source, at, value.substr(start, end - start)) +
                   withImports(source, at, value.substr(end));
        }
        return value;
    }

    std::string import(Source& from, Element at, const std::string& reference) {
        const auto [source, element] = library_.resolve(from, at, reference);
        // The id is recorded before the element is copied, so elements that refer to themselves or
        // to each other find the entry and the recursion ends.
        const auto [entry, isNew] = imported_.try_emplace(element, "d" + std::to_string(imported_.size()));
        if (isNew) setAttribute(copy(*source, element, defs_), "id", entry->second);
        return "#" + entry->second;
    }

    Library& library_;
    Element defs_;
    std::map<Element, std::string> imported_;
};

/// A tap area counts as solid however it is painted.
void makeSolid(Element element) {
    for (const char* name : {"filter", "opacity", "fill-opacity", "mask"}) element.remove_attribute(name);
    setAttribute(element, "fill", "#000");
}

Rect rectFrom(const Json& json) {
    return {json[0], json[1], json[2], json[3]};
}

/// Processes rather than threads, which spend most of their time contending for Cairo's shared pools.
/// A job that fails is simply left undone.
void onAllCores(size_t jobs, const std::function<void(size_t)>& job) {
    using Counter = std::atomic<size_t>;
    // The counter has to live in shared memory: after fork, a plain variable would be a separate
    // copy in each process, and every worker would do every job.
    void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return;
    Counter& next = *new (shared) Counter(0);
    // If the core count is unknown and reported as 0, no worker starts and the jobs are left to
    // the caller.
    std::vector<pid_t> workers(std::min<size_t>(jobs, std::thread::hardware_concurrency()));
    for (pid_t& worker : workers) {
        // The parent, or a failed fork, moves on to the next worker; only the child runs the lines
        // below.
        if ((worker = fork()) != 0) continue;
        setenv("RAYON_NUM_THREADS", "2", 1);  // librsvg's own threads; the cores are taken
        try {
            for (size_t i; (i = next++) < jobs;) job(i);
        } catch (const std::exception&) {
        }
        // Ends the child here, so that it neither continues the parent's loop nor runs its exit
        // handlers and flushes its buffered output a second time.
        _exit(0);
    }
    for (pid_t worker : workers)
        if (worker > 0) waitpid(worker, nullptr, 0);
    munmap(shared, sizeof(Counter));
}

}  // namespace

// The run must not be empty, and its elements must be siblings, since only the first one's
// ancestors are rebuilt.
Layer cutLayer(Library& library, Source& source, const std::vector<Element>& run, Rect canvas, bool drawn) {
    pugi::xml_document document;
    Element svg = document.append_child("svg");
    std::ostringstream viewBox, text;
    // The margin leaves room for strokes and effects that spill over the canvas.
    const Rect drawnArea = canvas.grown({Raster::kMargin, Raster::kMargin});
    viewBox << drawnArea.x << ' ' << drawnArea.y << ' ' << drawnArea.width << ' ' << drawnArea.height;
    setAttribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(svg, "viewBox", viewBox.str());
    setAttribute(svg, "font-family", "LXGW WenKai");
    setAttribute(svg, "stroke-linejoin", "round");
    setAttribute(svg, "stroke-linecap", "round");

    Cutter cutter(library, svg.append_child("defs"));
    std::vector<Element> ancestors;
    for (Element up = run.front().parent(); up.type() == pugi::node_element; up = up.parent())
        ancestors.push_back(up);
    Element into = svg;
    // Ancestors were collected from the inside out, so they are rebuilt in reverse. Each becomes a
    // g, the source's own svg included, and passes its transform and inherited style on to the
    // run.
    for (auto up = ancestors.rbegin(); up != ancestors.rend(); ++up) {
        into = cutter.shell(source, *up, into, "g");
        if (!drawn) makeSolid(into);
    }
    for (Element element : run) {
        Element copy = cutter.copy(source, element, into);
        if (!drawn) makeSolid(copy);
    }
    document.save(text, "", pugi::format_raw);
    return {text.str(), run.front().attribute(kPlace).value(), canvas, drawn};
}

// Layers with equal content share one entry, which keeps the place of the first. The drawn flag is
// part of the key because a tap area and visible art need different results from the same SVG. The
// returned reference stays valid, as map entries do not move.
const Layer& Kiln::add(Layer layer) {
    std::ostringstream id;
    id << std::hex << checksum(kRecipe + std::to_string(layer.drawn) + layer.svg);
    layer.id = id.str();
    const auto [entry, isNew] = layers_.try_emplace(id.str(), std::move(layer));
    if (isNew) waiting_.push_back(&entry->second);
    return entry->second;
}

// Loads a layer's results from the cache. Missing or unparsable notes, or notes whose picture is
// gone, count as not cached, so the layer is baked again.
bool Kiln::recall(Layer& layer) const {
    const fs::path notes = cache_ / (layer.id + ".json");
    Json look = fs::exists(notes) ? Json::parse(readFile(notes), nullptr, false) : Json();
    if (!look.is_object() || (look.contains("picture") && !fs::exists(pictureOf(layer)))) return false;
    layer.bounds = rectFrom(look["bounds"]);
    layer.solidBounds = rectFrom(look["solid"]);
    look.erase("bounds");
    look.erase("solid");
    layer.look = std::move(look);
    return true;
}

// Writes only to the cache and leaves the layer alone, since it usually runs in a child process
// whose memory is lost. Art of one plain colour is stored as a fill without a picture.
void Kiln::bake(const Layer& layer) const {
    const Raster raster(layer.svg, layer.canvas, layer.place);
    const auto listed = [](Rect r) { return Json{r.x, r.y, r.width, r.height}; };
    Json look{{"bounds", listed(raster.bounds())}, {"solid", listed(raster.solidBounds())}};
    if (!raster.solidBounds().empty()) look["mask"] = raster.mask();
    if (layer.drawn && !raster.bounds().empty()) {
        if (const auto fill = raster.plainColor()) {
            look["fill"] = {fill->r, fill->g, fill->b, fill->a};
        } else {
            // The picture is written before the notes that mention it, so an interrupted run
            // leaves no notes pointing to a missing file.
            writeFile(pictureOf(layer), raster.webp());
            look["picture"] = "pictures/" + layer.id + ".webp";
        }
    }
    writeFile(cache_ / (layer.id + ".json"), look.dump());
}

int Kiln::fire() {
    std::vector<Layer*> fresh = std::exchange(waiting_, {});
    std::erase_if(fresh, [this](Layer* layer) { return recall(*layer); });
    onAllCores(fresh.size(), [&](size_t i) { bake(*fresh[i]); });
    // Whatever the workers failed to finish is baked again in this process, where an exception
    // reaches the caller.
    for (Layer* layer : fresh) {
        if (recall(*layer)) continue;
        bake(*layer);  // here its failure can be reported
        recall(*layer);
    }
    return static_cast<int>(fresh.size());
}

}  // namespace cook
