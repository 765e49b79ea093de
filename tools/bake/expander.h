#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bake/expression.h"
#include "bake/node.h"

namespace bake {

/// The gradients, filters and the like that markup refers to, by ids made from their own markup.
using Servers = std::map<std::string, std::string, std::less<>>;

/// Turns content as written into nodes. It must outlive the nodes, whose bodies call back into it.
class Expander {
public:
    explicit Expander(Sources& sources) : sources_(sources) {}

    /// A definition, magnified `zoom` times. Throws `Mistake`.
    Node expand(const Source& definition, double zoom = 1);

    const Servers& servers() const { return servers_; }

    /// Every label that an `only` or `except` has named, and one place that names it.
    const std::map<std::string, Source>& viewsNamed() const { return viewsNamed_; }

private:
    struct Binding;
    struct Scope;
    struct Server {
        std::string id;
        double reach = 0;
    };

    std::optional<Node> element(const Source& source, Scope scope, const Attributes& overrides = {});
    std::vector<Node> children(const Source& parent, const Scope& scope);
    Attributes bind(const Source& source, Scope& scope, const Attributes& overrides);
    bool stands(const Source& source, const Scope& scope);
    void readAttributes(Node& node, Scope& scope);
    bool fill(Node& node, const Scope& scope, const Attributes& given);
    bool fillUse(Node& node, Scope scope, const Attributes& given);
    void fillLoop(Node& node, const Scope& scope);
    template <typename Body>
    void fillTimeline(Node& node, const Scope& scope, Body body);
    std::string linked(Node& node, std::string value, const Scope& scope);
    Server server(const Source& source, const Scope& scope);
    std::string value(std::string_view text, const Scope& scope);
    Variables variables(const Scope& scope);

    Sources& sources_;
    Servers servers_;
    std::map<pugi::xml_node, Server> constantServers_;
    std::map<std::string, Source> viewsNamed_;
    long frameReads_ = 0;
    long scopeReads_ = 0;
};

}  // namespace bake
