// Compiles a layout source into what its file holds (see docs/layouts.md).
#pragma once

#include "bake/Plan.h"
#include "bake/layouts/Expander.h"
#include "engine/layout/LayoutData.h"

namespace bake::layouts {

// Gathers one layout's nodes and tracks in data_, so an instance serves a single layout: compile()
// can be called only on an rvalue. The plan and the library are held by reference and must outlive
// it.
class Compiler {
 public:
  Compiler(Plan& plan, const Library& library)
      : plan_(plan), library_(library), expander_(library, plan.notation) {}

  engine::LayoutData compile(const Markup& root) &&;

 private:
  using Clock = engine::LayoutTrack::Clock;
  using Tracks = std::vector<engine::LayoutTrack>;

  void addTree(const Element& element, int parent);
  int addNode(const Element& element, int parent);
  void readOwnAttributes(const Element& element, AttributeReader& read, engine::LayoutNode& node);
  std::string picture(AttributeReader& read, std::string_view attribute) const;
  int caption(const Element& element, AttributeReader& read) const;

  // In Motions.cpp.
  void addMotions(const Element& element, AttributeReader& read, int node);
  // Builds tracks that belong to no node yet. addTracks gives them their node and checks them
  // against those already in data_, which is why it can't be const like this one.
  Tracks namedMotion(const std::string& word, const Place& place, Clock clock) const;
  Tracks tracksOf(const Element& holder, Clock clock) const;
  void addTracks(Tracks tracks, int node, const Place& place);

  Plan& plan_;
  const Library& library_;
  Expander expander_;
  engine::LayoutData data_;
};

}  // namespace bake::layouts
