#pragma once

#include <map>
#include <memory>

#include "cook/expression.h"
#include "cook/xml.h"

namespace cook {

struct Source {
    fs::path path;
    pugi::xml_document written, expanded;
    std::map<std::string, Element> macros, ids;
    /// Where its names are looked up, in order: itself, its folder's shared files, the kit.
    std::vector<Source*> scope;

    Element root() const { return expanded.document_element(); }
};

/// The SVG files under the assets' root, with their tables and macros written out.
class Library {
public:
    struct Found {
        Source* source;
        Element element;
    };

    explicit Library(fs::path root) : root_(std::move(root)) {}

    Source& open(const fs::path& path);
    /// What "#id" or "file.svg#id" means where `at` stands.
    Found resolve(Source& from, Element at, const std::string& reference);

private:
    Source& read(const fs::path& path);
    const std::vector<fs::path>& sharedFiles(const fs::path& folder);

    fs::path root_;
    std::map<fs::path, std::unique_ptr<Source>> sources_;
    std::map<fs::path, std::vector<fs::path>> shared_;
};

}  // namespace cook
