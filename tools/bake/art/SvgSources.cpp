/*
 * Reads a folder of art and puts together one self-contained SVG for each sprite. A first pass
 * over the files stores drafts (raw text plus the values of one variant) and the shared
 * definitions of each folder. A second pass fills in each draft, completes its root, copies in the
 * definitions it refers to and inlines the sprites it includes, calling itself for those. All
 * files must be added before assembly starts, since a draft may refer to anything in the folder. A
 * fault is passed to the complaint callback with its file, and the work goes on.
 */
#include "SvgSources.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "platform/Files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

using Document = std::shared_ptr<xmlDoc>;
using Values = std::map<std::string, std::string>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership of a string allocated by libxml2 and frees it. Null gives an empty string, so
// callers cannot tell a missing attribute from an empty one.
std::string TakeString(xmlChar* text) {
    std::string taken = text ? reinterpret_cast<char*>(text) : "";
    xmlFree(text);
    return taken;
}

std::string Attribute(const xmlNode* node, const char* name) {
    return TakeString(xmlGetProp(node, Xml(name)));
}

Values Attributes(const xmlNode* node) {
    Values values;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const auto* name = reinterpret_cast<const char*>(attribute->name);
        values[name] = Attribute(node, name);
    }
    return values;
}

void SetDefault(xmlNode* node, const char* name, const std::string& value) {
    if (!xmlHasProp(node, Xml(name))) xmlSetProp(node, Xml(name), Xml(value.c_str()));
}

/// The element and all below it.
std::vector<xmlNode*> Elements(xmlNode* top) {
    std::vector<xmlNode*> elements{top};
    // The list grows while it is walked, which is why this goes by index: push_back may invalidate
    // iterators.
    for (size_t i = 0; i < elements.size(); ++i) {
        for (xmlNode* child = xmlFirstElementChild(elements[i]); child; child = xmlNextElementSibling(child)) {
            elements.push_back(child);
        }
    }
    return elements;
}

// The search goes on after the inserted text, so a replacement may contain what it replaces, as
// when "=" becomes " = " or an id gains a prefix.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

xmlNode* Root(const Document& document) {
    return xmlDocGetRootElement(document.get());
}

Document Parse(std::string text) {
    // With the prefix gone, the rest of the code has one name to look for, and the file need not
    // declare the xlink namespace.
    ReplaceAll(text, "xlink:href", "href");
    // Art may leave out the namespace, but an SVG renderer recognises elements by it. The 4 below
    // is the length of "<svg".
    if (const size_t root = text.find("<svg"); root != std::string::npos && text.find("xmlns=") == std::string::npos) {
        text.insert(root + 4, R"( xmlns="http://www.w3.org/2000/svg")");
    }
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string message = error ? error->message : "it is empty";
        // Messages from libxml2 end in a line break, so only the text before the first one is
        // kept.
        throw std::runtime_error(
            fmt::format("line {}: {}", error ? error->line : 1, message.substr(0, message.find('\n'))));
    }
    if (!xmlStrEqual(Root(document)->name, Xml("svg"))) throw std::runtime_error("its root is not <svg>");
    return document;
}

std::string Write(const Document& document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &size, "UTF-8");
    return TakeString(text);
}

std::string FillIn(std::string text, const Values& values) {
    for (const auto& [key, value] : values) ReplaceAll(text, "{" + key + "}", value);
    return text;
}

// Only letters, digits and underscores directly between braces count as a placeholder: "{top}"
// throws, while a style rule such as "{ fill: red }" passes. Reading text[end] at the end of the
// string gives a null character, which stops the inner loop.
void RefuseUnfilled(const std::string& text) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t end = open + 1;
        while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
        if (end > open + 1 && text[end] == '}') {
            throw std::runtime_error(fmt::format("no variant gives a value for {}", text.substr(open, end - open + 1)));
        }
    }
}

/// Reads "green: top=#7BE85A label='Go on'; red: ..." into each variant's ending and values.
std::vector<std::pair<std::string, Values>> ParseVariants(const std::string& list) {
    std::vector<std::pair<std::string, Values>> variants;
    std::istringstream entries(list);
    // Entries are split at semicolons before quotes are looked at, so a value cannot contain one
    // even when quoted.
    for (std::string entry; std::getline(entries >> std::ws, entry, ';');) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) throw std::runtime_error(fmt::format("the variant \"{}\" has no colon", entry));
        const std::string name = entry.substr(0, colon);
        // Every later variant starts from the values of the first and overrides what it names.
        // After "green: top=#7BE85A label='Go on'; red: top=#F00", red still has the label "Go
        // on".
        Values values = variants.empty() ? Values() : variants.front().second;
        std::istringstream pairs(entry.substr(colon + 1));
        for (std::string key; std::getline(pairs >> std::ws, key, '=');) {
            if (!(pairs >> std::quoted(values[key], '\''))) {
                throw std::runtime_error(fmt::format("\"{}\" has no value in the variant {}", key, name));
            }
        }
        // The name "-" stands for no ending, so that variant takes the plain name of the file.
        variants.emplace_back(name == "-" ? "" : "_" + name, std::move(values));
    }
    // A file without variants still makes one sprite, with no ending and no values.
    if (variants.empty()) variants.emplace_back();
    return variants;
}

/// The ids that an element's attributes refer to.
std::vector<std::string> References(const xmlNode* element) {
    std::vector<std::string> ids;
    for (const auto& [name, value] : Attributes(element)) {
        if (name == "href" && value.starts_with('#')) ids.push_back(value.substr(1));
        constexpr std::string_view kUrl = "url(#";
        // One attribute can hold several references, for example inside a style: "fill:url(#sky)"
        // yields "sky".
        for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at + 1)) {
            ids.push_back(value.substr(at + kUrl.size(), value.find(')', at) - at - kUrl.size()));
        }
    }
    return ids;
}

/// The files of the art folder, from which each sprite's whole SVG is put together.
class Library {
public:
    explicit Library(fs::path folder) : m_Folder(std::move(folder)) {}

    // Sorts a file by its name and stores what it holds; nothing is assembled yet. Other kinds of
    // file are ignored, and one that cannot be read counts as empty text. Throws on a malformed
    // file or a name already taken.
    void Add(const fs::path& file) {
        const std::string name = file.filename();
        const std::string text = platform::ReadFile(file).value_or("");
        if (name == "_defs.svg") {
            AddDefinitions(file, text);
        } else if (name == "emoji.txt") {
            AddEmoji(file, text);
        } else if (file.extension() == ".svg") {
            // The text is parsed with its placeholders still in place, so it must be well-formed
            // XML before they are filled in. The parsed document serves only to read the variants
            // and is then dropped.
            for (auto& [ending, values] : ParseVariants(Attribute(Root(Parse(text)), "data-variants"))) {
                AddDraft(file.stem().string() + ending, {file, text, std::move(values)});
            }
        }
    }

    std::map<std::string, SvgSource> Assemble(const Complain& complain) const {
        std::map<std::string, SvgSource> sources;
        for (const auto& [name, draft] : m_Drafts) {
            // Files with a leading underscore make no sprite of their own, but their drafts can
            // still be included through data-sprite.
            if (draft.file.filename().string().starts_with('_')) continue;
            try {
                // The right side of the assignment is evaluated first, so a draft that throws
                // leaves no empty entry behind.
                sources[name] = Assemble(draft, 0);
            } catch (const std::exception& error) {
                complain(draft.file, error.what());
            }
        }
        return sources;
    }

private:
    // The file is kept for messages and because its folder decides which shared definitions apply.
    // Variants of one file differ only in their values.
    struct Draft {
        fs::path file;
        std::string text;
        Values values;
    };

    // The pointers in byId lead into the document, so the two have to be kept together.
    struct Definitions {
        Document document;
        std::map<std::string, xmlNode*> byId;
    };

    // The name is the path relative to the art folder, without the extension: ui/button.svg with
    // the ending "_green" becomes "ui/button_green". The first draft to claim a name keeps it and
    // a later one throws.
    void AddDraft(const std::string& stem, const Draft& draft) {
        const std::string name = (draft.file.parent_path() / stem).lexically_relative(m_Folder);
        if (const auto [other, isNew] = m_Drafts.try_emplace(name, draft); !isNew) {
            throw std::runtime_error(fmt::format("{} also makes the sprite {}", other->second.file.string(), name));
        }
    }

    void AddDefinitions(const fs::path& file, const std::string& text) {
        Definitions definitions{Parse(text)};
        for (xmlNode* element : Elements(Root(definitions.document))) {
            // If an id occurs twice in the file, emplace keeps the first element found.
            definitions.byId.emplace(Attribute(element, "id"), element);
        }
        m_Definitions[file.parent_path()] = std::move(definitions);
    }

    void AddEmoji(const fs::path& file, std::string text) {
        // The added blanks let "star=⭐" be read as three words, just like "star = ⭐".
        ReplaceAll(text, "=", " = ");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines >> std::ws, line);) {
            if (line.starts_with('#')) continue;
            std::string name, equals, emoji;
            if (!(std::istringstream(line) >> name >> equals >> emoji) || equals != "=") {
                throw std::runtime_error(fmt::format("\"{}\" is not of the form name = emoji", line));
            }
            // Each emoji becomes a small SVG draft that takes the same path as drawn art; the
            // data-emoji attribute is turned into a picture only when the sprite is rasterised.
            constexpr auto kSvg =
                R"(<svg width="136" height="128"><image data-emoji="{}" width="136" height="128"/></svg>)";
            AddDraft(name, {file, fmt::format(kSvg, emoji)});
        }
    }

    SvgSource Assemble(const Draft& draft, int depth) const {
        constexpr int kDeepest = 8;
        // Depth 0 is the sprite itself, so eight levels of inclusion are allowed. Sprites that
        // include each other would otherwise recurse without end.
        if (depth > kDeepest) throw std::runtime_error("its data-sprite pictures include each other");
        // Values go in before parsing so that references built from them, such as url(#{shade}),
        // are complete when CopyDefinitions looks for them.
        const Document document = Parse(FillIn(draft.text, draft.values));
        xmlNode* root = Root(document);
        // Left in place, the list would be part of every variant's SVG, and editing one variant
        // would change the text of them all.
        xmlUnsetProp(root, Xml("data-variants"));
        CompleteRoot(root);
        CopyDefinitions(document, draft.file);
        int inlined = 0;
        // The list is made after the definitions are copied, so pictures inside those are inlined
        // too. It is also complete before the first Inline, whose groups keep their data-sprite
        // attribute and would be inlined again if the walk reached them.
        for (xmlNode* element : Elements(root)) {
            if (xmlHasProp(element, Xml("data-sprite"))) Inline(element, fmt::format("s{}-", ++inlined), depth);
        }
        // The second filling is for placeholders that came in with the shared definitions. The
        // attributes are read after CompleteRoot, so they include the sizes it derived.
        SvgSource source{draft.file, FillIn(Write(document), draft.values), Attributes(root)};
        RefuseUnfilled(source.svg);
        return source;
    }

    // Width and height are derived from the viewBox, or the viewBox from them, and values already
    // present stay. A viewBox of "0 0 64 32" alone gives a width of 64 and a height of 32. If all
    // are absent the viewBox becomes zero-sized, and Rasterise refuses the sprite for want of a
    // width.
    static void CompleteRoot(xmlNode* root) {
        std::string viewBox = Attribute(root, "viewBox");
        ReplaceAll(viewBox, ",", " ");
        if (std::string x, y, width, height; std::istringstream(viewBox) >> x >> y >> width >> height) {
            SetDefault(root, "width", width);
            SetDefault(root, "height", height);
        }
        SetDefault(root, "viewBox",
                   fmt::format("0 0 {} {}", std::atof(Attribute(root, "width").c_str()),
                               std::atof(Attribute(root, "height").c_str())));
        SetDefault(root, "font-family", "Dosis");
        SetDefault(root, "font-weight", "800");
    }

    /// Copies only what is used, so that a change to a shared file redraws only the sprites that it touches.
    void CopyDefinitions(const Document& document, const fs::path& file) const {
        std::set<std::string> known;
        std::vector<std::string> wanted;
        const auto note = [&](xmlNode* top) {
            for (const xmlNode* element : Elements(top)) {
                known.insert(Attribute(element, "id"));
                std::ranges::copy(References(element), std::back_inserter(wanted));
            }
        };
        // The sprite's own ids are noted first, so they take precedence over shared definitions
        // with the same id.
        note(Root(document));
        xmlNode* defs = xmlNewChild(Root(document), nullptr, Xml("defs"), nullptr);
        // Each copied definition is noted as well, which adds its own references to the end of the
        // list: a shape that uses a gradient whose href names another gradient brings in both. Ids
        // already known are skipped, so circular references come to an end.
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (known.contains(wanted[i])) continue;
            note(xmlAddChild(defs, xmlDocCopyNode(FindDefinition(wanted[i], file), document.get(), 1)));
        }
    }

    // Searches from the file's folder outwards, so a nearer _defs.svg hides the same id in one
    // further up. The element returned still belongs to the library's document and must be copied
    // before use.
    xmlNode* FindDefinition(const std::string& id, const fs::path& file) const {
        for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
            const auto definitions = m_Definitions.find(folder);
            if (definitions == m_Definitions.end() || !definitions->second.byId.contains(id)) continue;
            return definitions->second.byId.at(id);
        }
        throw std::runtime_error(fmt::format("#{} is defined neither in it nor in a _defs.svg above it", id));
    }

    /// Turns an <image data-sprite> into a group around that sprite's SVG, whose ids get a prefix.
    void Inline(xmlNode* image, const std::string& prefix, int depth) const {
        const std::string name = Attribute(image, "data-sprite");
        const auto draft = m_Drafts.find(name);
        if (draft == m_Drafts.end()) throw std::runtime_error(fmt::format("there is no sprite named {}", name));
        std::string svg = Assemble(draft->second, depth + 1).svg;
        // Two inlined sprites may use the same id, so the ids and the references to them are
        // prefixed alike. Prefixes stack up with nesting: "glow" becomes "s2-glow" one level down
        // and "s1-s2-glow" in the outer sprite. The blank before id keeps attributes whose names
        // merely end in "id" out of it.
        for (const std::string start : {" id=\"", "url(#", "href=\"#"}) ReplaceAll(svg, start, start + prefix);

        // The copy is made for the image's document, because the parsed one is freed at the end of
        // this statement.
        xmlNode* inner = xmlAddChild(image, xmlDocCopyNode(Root(Parse(svg)), image->doc, 1));
        // The placement moves to the inner <svg>, where the viewBox ensured by CompleteRoot scales
        // the drawing to the new size. Attributes that the image lacks keep the sprite's own
        // values.
        for (const char* attribute : {"x", "y", "width", "height", "preserveAspectRatio"}) {
            const std::string value = Attribute(image, attribute);
            if (!value.empty()) xmlSetProp(inner, Xml(attribute), Xml(value.c_str()));
        }
        // An <image> does not draw its children, but a group does. The group ignores the x, y,
        // width and height left on it, so the placement is not applied twice, while a transform or
        // opacity still counts.
        xmlNodeSetName(image, Xml("g"));
    }

    fs::path m_Folder;
    std::map<std::string, Draft> m_Drafts;
    // Keyed by the folder that holds the _defs.svg, which is how FindDefinition looks them up.
    std::map<fs::path, Definitions> m_Definitions;
};

}  // namespace

std::map<std::string, SvgSource> ReadSvgSources(const fs::path& folder, const Complain& complain) {
    Library library(folder);
    std::error_code missing;
    // Given an error code, the iterator starts out at its end when the folder cannot be opened, so
    // the result is then an empty map and not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        try {
            if (entry.is_regular_file()) library.Add(entry.path());
        } catch (const std::exception& error) {
            complain(entry.path(), error.what());
        }
    }
    return library.Assemble(complain);
}

}  // namespace bake
