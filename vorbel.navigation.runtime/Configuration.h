/*
 * Carries what a navigator needs to show something from the caller to the navigator. The builder
 * gathers the values through chained setters, and Build hands them to the private constructor,
 * which a nested class may call. From then on the fields can only be read. The parameters are held
 * through a pointer, so configurations built from one builder with parameters set refer to the
 * same bag.
 */
#pragma once
// An immutable request to show a view or a scene, made only through Configuration::Builder.
#include <string>

#include "vorbel.navigation.runtime/NavigationTypes.h"
#include "vorbel.navigation.runtime/Parameters.h"

namespace VorbelGames::Navigation {

class Configuration {
public:
    class Builder;

    // The reference is valid only as long as this configuration lives.
    const std::string& Name() const { return _name; }
    const std::string& TemplateName() const { return _templateName; }
    ContentLayer Layer() const { return _layer; }
    // Never none.
    const ParametersPtr& GetParameters() const { return _parameters; }
    TransitionType GetTransitionType() const { return _transitionType; }
    // Carried for callers; no navigator reads it.
    bool AutoSorting() const { return _autoSorting; }
    // The text form is the name.
    const std::string& ToString() const { return _name; }

private:
    Configuration(std::string name, std::string templateName, ContentLayer layer, ParametersPtr parameters,
                  TransitionType transitionType, bool autoSorting)
        : _name(std::move(name)),
          _templateName(std::move(templateName)),
          _layer(layer),
          _parameters(std::move(parameters)),
          _transitionType(transitionType),
          _autoSorting(autoSorting) {}

    std::string _name;
    std::string _templateName;
    ContentLayer _layer;
    ParametersPtr _parameters;
    TransitionType _transitionType;
    bool _autoSorting;
};

class Configuration::Builder {
public:
    // The template name is copied before the name is moved away. With false, an earlier template
    // name stays. The order of calls matters: SetName("Shop", true) followed by
    // SetTemplateName("Base") keeps "Base", while the reverse order ends with "Shop" for both.
    Builder& SetName(std::string name, bool isEqualTemplateName) {
        if (isEqualTemplateName) _templateName = name;
        _name = std::move(name);
        return *this;
    }
    Builder& SetTemplateName(std::string templateName) {
        _templateName = std::move(templateName);
        return *this;
    }
    Builder& SetLayer(ContentLayer layer) {
        _layer = layer;
        return *this;
    }
    // Passing null counts as not set, so Build then takes a bag from the pool.
    Builder& SetParameters(ParametersPtr parameters) {
        _parameters = std::move(parameters);
        return *this;
    }
    Builder& SetTransitionType(TransitionType type) {
        _transitionType = type;
        return *this;
    }
    Builder& SetAutoSorting(bool autoSorting) {
        _autoSorting = autoSorting;
        return *this;
    }
    // Without parameters set, the configuration takes a fresh bag from ParametersPool.
    Configuration Build() const;

    const std::string& GetName() const { return _name; }
    const std::string& GetTemplateName() const { return _templateName; }
    ContentLayer GetUiLayer() const { return _layer; }
    const ParametersPtr& GetParameters() const { return _parameters; }
    TransitionType GetTransitionType() const { return _transitionType; }
    bool AutoSorting() const { return _autoSorting; }

private:
    std::string _name;
    std::string _templateName;
    // A builder left untouched asks for the Page layer, no transition and auto sorting. The names
    // start empty, and Build doesn't check them.
    ContentLayer _layer = ContentLayer::Page;
    ParametersPtr _parameters;
    TransitionType _transitionType = TransitionType::None;
    bool _autoSorting = true;
};

}  // namespace VorbelGames::Navigation
