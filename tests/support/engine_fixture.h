// engine_fixture.h — a headless engine per test, with a recording component and helpers to
// build nodes from template JSON.
//
// Index
//   HookLog     what the Recorder components saw, in order ("A.Awake", "B.Update@3", …)
//   Recorder    a component that writes every hook into the fixture's HookLog
//   EngineTest  gtest fixture: engine, registry with Recorder, Build(json), Frames(n)
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/template.h"

namespace star::test {

using HookLog = std::vector<std::string>;

// Records its hooks as "<tag>.<Hook>" into the running test's log.
class Recorder : public Component {
  public:
    static inline HookLog* sink = nullptr;  // set by EngineTest for its lifetime
    std::string tag;
    bool logUpdates = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update@" + std::to_string(engine().frame()));
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& hook) {
        if (sink) sink->push_back((tag.empty() ? node().name() : tag) + "." + hook);
    }
};

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        Recorder::sink = &log;
        engine.registry()
            .Register<Recorder>("Recorder")
            .Field("tag", &Recorder::tag)
            .Field("logUpdates", &Recorder::logUpdates);
    }
    ~EngineTest() override { Recorder::sink = nullptr; }

    // Parses a template from JSON text (fails the test on error).
    TemplateNode Parse(const std::string& json) {
        std::string error;
        auto t = TemplateLibrary::Parse(json, "test.json", engine.registry(), error);
        EXPECT_TRUE(t) << error;
        return t ? *t : TemplateNode{};
    }

    // Instantiates a template from JSON text; the root keeps its own name.
    Node* Build(const std::string& json, Node* parent = nullptr) {
        TemplateNode t = Parse(json);
        return engine.templates().Instantiate(t, parent, t.name);
    }

    // The load error of a bad template.
    std::string ParseError(const std::string& json) {
        std::string error;
        auto t = TemplateLibrary::Parse(json, "test.json", engine.registry(), error);
        EXPECT_FALSE(t) << "expected a load error";
        return error;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }

    HookLog log;
    Engine engine;
};

}  // namespace star::test
