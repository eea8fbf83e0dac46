// Mutations that keep a document well-formed, so that most inputs get past the XML parser.
#include <pugixml.hpp>

#include <array>
#include <random>
#include <sstream>
#include <vector>

#include "fuzz/Fuzzer.h"

namespace {

constexpr std::array Extremes = {"0",   "-1",     "1",     "2",      "0.001", "1e-9", "1e-38", "90",   "-90",
                                 "180", "-99999", "99999", "999999", "3e9",   "3e38", "-3e38", "1e300"};

// `Elements` is filled once, on loading, and points into `Tree`. A removed element would leave a
// dead entry behind, so a document takes one change and is then written out.
class Document {
 public:
  Document(const char* data, std::size_t size, unsigned seed) : Dice(seed) {
    if (Tree.load_buffer(data, size)) {
      for (const auto& found : Tree.select_nodes("//*")) {
        Elements.push_back(found.node());
      }
    }
  }

  [[nodiscard]] bool IsEmpty() const { return Elements.empty(); }
  std::size_t Below(std::size_t limit) { return Dice() % limit; }
  // Needs a document that is not empty, as `Below(0)` would divide by zero.
  pugi::xml_node AnyElement() { return Elements[Below(Elements.size())]; }

  pugi::xml_attribute AnyAttribute() {
    const pugi::xpath_node_set all = Tree.select_nodes("//@*");
    // Without attributes this gives a null one, which reads as empty text and ignores what is
    // assigned to it.
    return all.empty() ? pugi::xml_attribute() : all[Below(all.size())].attribute();
  }

  /// Replaces one of the value's words.
  void MakeExtreme(pugi::xml_attribute attribute) {
    std::string value = attribute.value();
    // In "10 20 30" with 4 drawn, the space found is at 2, so the word from 3 up to 5 is replaced:
    // "10 -1 30". With no space to find, `npos` + 1 wraps to 0, the first word. Stopping at "%"
    // keeps the sign: "50%" becomes "90%".
    const std::size_t start = value.rfind(' ', Below(value.size() + 1)) + 1;
    value.replace(start, value.find_first_of(" %", start) - start, Extremes.at(Below(Extremes.size())));
    attribute = value.c_str();
  }

  /// Takes over an element of the other document, or an attribute for an element of the same kind.
  void Borrow(Document& other) {
    const pugi::xml_node model = other.AnyElement();
    pugi::xml_node twin = Tree.find_node([&](auto node) { return node.name() == std::string(model.name()); });
    // The twin keeps the attributes it has and gains those it lacks. Without a twin, or half the
    // time with one, the whole element is copied in, under the root or beside an element drawn at
    // random.
    if (twin && Below(2) == 0) {
      for (const pugi::xml_attribute attribute : model.attributes()) {
        if (!twin.attribute(attribute.name())) {
          twin.append_copy(attribute);
        }
      }
    } else {
      (Below(2) == 0 ? Tree.document_element() : AnyElement().parent()).append_copy(model);
    }
  }

  std::size_t HandOver(char* data, std::size_t room) const {
    std::ostringstream text;
    Tree.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return fuzz::HandOver(text.str(), data, room);
  }

 private:
  std::minstd_rand Dice;
  pugi::xml_document Tree;
  std::vector<pugi::xml_node> Elements;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
  Document document(data, size, seed);
  // Out of 10 choices, one is a plain byte mutation, one a removal, one a move, two mutate an
  // attribute's value and five make one extreme.
  const std::size_t choice = document.Below(10);
  if (document.IsEmpty() || choice == 0) {
    return LLVMFuzzerMutate(data, size, room);
  }
  pugi::xml_attribute attribute = document.AnyAttribute();
  if (choice == 1) {
    const pugi::xml_node element = document.AnyElement();
    element.parent().remove_child(element);
  } else if (choice == 2) {
    // pugixml refuses to move an element into itself or its own descendants, and the document then
    // stays as it was.
    document.AnyElement().append_move(document.AnyElement());
  } else if (choice <= 4) {
    attribute = fuzz::Mutated(attribute.value()).c_str();
  } else {
    document.MakeExtreme(attribute);
  }
  return document.HandOver(data, room);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* one, std::size_t oneSize, const char* other,
                                                 std::size_t otherSize, char* data, std::size_t room,
                                                 unsigned seed) {
  Document document(one, oneSize, seed);
  // The inverted seed keeps the donor's draws from running in step with the document's.
  Document donor(other, otherSize, ~seed);
  if (!document.IsEmpty() && !donor.IsEmpty()) {
    document.Borrow(donor);
  }
  return document.HandOver(data, room);
}
