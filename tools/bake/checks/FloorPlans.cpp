// Every store has to work as a shop at its start and after each of its quests.
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "bake/checks/Checks.h"
#include "bake/checks/ThemeTables.h"

namespace bake {

namespace {

using Block = std::pair<int, int>;

constexpr int LargestField = 14;  // passers-by turn back there

// Values without a number count on from the one before: WallDeco is 3, Door 5, Stand 6 and Sign
// 18. footprint() relies on WallDeco to Door being one unbroken range of wall pieces.
enum Type { Floor = 1, Wall, WallDeco, Moulding, Door, Stand, Counter = 9, Mat = 17, Sign };
bool isOutside(int type) { return type == 13 || type == 14 || type == 15 || type == 22; }

std::string text(Block block) { return fmt::format("({}, {})", block.first, block.second); }

// Keeps its own placement but only refers to the record, so the decoration table has to outlive
// every piece, including those a Store has kept.
struct Piece {
  Placement at;
  const Value& record;

  int type() const { return record["type"].integer(); }
  Block block() const { return {at.x.integer(), at.y.integer()}; }
  bool onLeftWall() const { return block().first == 0; }
  [[noreturn]] void fail(const std::string& why) const {
    at.x.fail(fmt::format("{} at {} {}", record.string("name", "the piece"), text(block()), why));
  }

  // An offset of the record, turned as the piece is.
  Block offset(int dx, int dy) const {
    // One turn makes (dx, dy) into (dy, -dx). From (0, 1), one turn gives (1, 0), two give (0, -1)
    // and three give (-1, 0). The exchange works out -dx before dx is overwritten, so the order
    // inside this line matters.
    for (int turn = 0; turn < at.direction.integer(); ++turn) dx = std::exchange(dy, -dx);
    return {block().first + dx, block().second + dy};
  }
  Block offset(const Value& pair) const {
    return offset(pair.list().at(0).integer(), pair.list().at(1).integer());
  }

  // The blocks covered, counted up from the piece's own block in x and y. Wall pieces take their
  // direction from the wall they hang on, others from whether their turn is odd. A collision of 2
  // by 1 at (4, 4) covers (4, 4) and (5, 4) unturned, but (4, 4) and (4, 5) after one turn.
  std::vector<Block> footprint() const {
    const std::vector<double> sides = record["collision"].numbers(2);
    const bool onWall = type() >= WallDeco && type() <= Door;
    const bool swapped = onWall ? onLeftWall() : at.direction.integer() % 2 == 1;
    std::vector<Block> blocks;
    for (int i = 0; i < sides[swapped ? 1 : 0]; ++i) {
      for (int j = 0; j < sides[swapped ? 0 : 1]; ++j) {
        blocks.emplace_back(block().first + i, block().second + j);
      }
    }
    return blocks;
  }
};

// The store as built so far. add() claims blocks and fails on a clash, and checkWays() then tests
// the result, so pieces have to be added in the order in which the game builds them. Floor, mats,
// walls and mouldings are claimed in separate sets, so a mat may lie where a stand is, and a
// moulding may share a block with a wall decoration.
class Store {
 public:
  explicit Store(const Value& size)
      : width_(int(size.numbers(2)[0])), height_(int(size.numbers(2)[1])) {}

  void add(const Piece& piece) {
    const int type = piece.type();
    // These claim no blocks and aren't kept, so they can neither overlap anything nor cut off a
    // way.
    if (type == Floor || type == Wall || type == Sign || isOutside(type)) return;
    if (type == WallDeco || type == Door) {
      hang(piece, wallTaken_);
    } else if (type == Moulding) {
      hang(piece, mouldingTaken_);
    } else {
      stand(piece, type == Mat ? matTaken_ : floorTaken_);
    }
    // Kept so that each later checkWays() tests the earlier pieces again, since a new piece may
    // block the way to an old one.
    pieces_.push_back(piece);
  }

  // `last` is blamed for whatever it has cut off.
  void checkWays(const Value& last) const {
    const std::set<Block> open = reachable();
    const auto need = [&](bool reached, const Piece& piece, std::string_view what) {
      if (reached) return;
      last.fail(fmt::format("no way leads from a door to {} of {} at {}", what,
                            piece.record.string("name", "the piece"), text(piece.block())));
    };
    for (const Piece& piece : pieces_) {
      // The front is one block along y, turned with the stand: at (4, 4) with direction 1 it is
      // (5, 4).
      if (piece.type() == Stand) need(open.contains(piece.offset(0, 1)), piece, "the front");
      if (piece.type() != Counter) continue;
      // Each entry of `line` is an offset from the counter, turned with it, and every one of them
      // has to be reachable.
      for (const Value& head : piece.record["line"].list()) {
        need(open.contains(piece.offset(head)), piece, "the line");
      }
    }
  }

 private:
  bool onFloor(Block block) const {
    // Column 0 and row 0 are the walls, so a width of 8 leaves x from 1 to 7 to stand on.
    return block.first > 0 && block.second > 0 && block.first < width_ && block.second < height_;
  }

  static void take(const Piece& piece, Block block, std::set<Block>& taken) {
    if (!taken.insert(block).second) piece.fail("overlaps something at " + text(block));
  }

  void hang(const Piece& piece, std::set<Block>& taken) {
    for (const auto& [x, y] : piece.footprint()) {
      // The floor block in front of this wall block: (0, 5) looks onto (1, 5), and (5, 0) onto (5,
      // 1). The corner (0, 0) looks onto (1, 0), which isn't floor, so nothing can hang there.
      const Block inside = piece.onLeftWall() ? Block{1, y} : Block{x, 1};
      if (std::min(x, y) != 0 || !onFloor(inside)) piece.fail("is not on a wall");
      take(piece, {x, y}, taken);
      if (piece.type() != Door) continue;
      take(piece, inside, floorTaken_);  // nothing may stand there, but people walk there
      // reachable() starts from these blocks, so a store without a door has no reachable floor at
      // all.
      doorsteps_.insert(inside);
    }
  }

  void stand(const Piece& piece, std::set<Block>& taken) {
    const std::vector<Block> blocks = piece.footprint();
    for (const Block& block : blocks) {
      if (!onFloor(block)) piece.fail("is not on the floor");
      take(piece, block, taken);
      // Depth goes row by row, so whoever walked behind its near end would be drawn over it.
      if (piece.type() != Mat && block.second != blocks[0].second && blocks[0].first != 1) {
        // Example: a piece covering (4, 3) and (4, 4) fails here, while the same piece at (1, 3)
        // and (1, 4) passes. Mats are exempt.
        piece.fail("runs along y, so it belongs against the left wall");
      }
    }
    if (piece.type() != Counter) return;
    // Claimed after the counter's own blocks, so a spot inside the counter fails too. Once
    // claimed, it is closed to later pieces and to the walk in reachable().
    const Block spot = piece.offset(piece.record["staff"]);
    if (!onFloor(spot) || !taken.insert(spot).second) piece.fail("leaves its clerk no spot");
  }

  // Floods the floor from the doorsteps, one step along x or y at a time and never diagonally. The
  // doorsteps are themselves in floorTaken_, so they have to be put in at the start; the test
  // below would turn them away. A block joins the frontier only when it is newly reached, which is
  // what ends the loop.
  std::set<Block> reachable() const {
    std::set<Block> reached = doorsteps_;
    std::vector<Block> frontier(reached.begin(), reached.end());
    while (!frontier.empty()) {
      const auto [x, y] = frontier.back();
      frontier.pop_back();
      for (const Block& next : {Block{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (onFloor(next) && !floorTaken_.contains(next) && reached.insert(next).second) {
          frontier.push_back(next);
        }
      }
    }
    return reached;
  }

  int width_;
  int height_;
  std::vector<Piece> pieces_;
  std::set<Block> floorTaken_, matTaken_, wallTaken_, mouldingTaken_, doorsteps_;
};

Piece pieceAt(const ThemeTables& tables, const Placement& at) {
  const Piece piece{at, tables.decoration(at.decoUid)};
  const int goodsType = piece.type() == Stand ? piece.record["goods_type"].integer() : 0;
  // A stand's row has to repeat the goods type of its record, and any other piece has to say 0.
  if (at.category.integer() != goodsType) piece.fail("is not of the category that its row says");
  return piece;
}

void checkCounters(const ThemeTables& tables, const Value& theme) {
  std::set<int> counters;
  // Only the start layout counts: a counter that a quest builds later neither opens the store nor
  // satisfies checkDecoSID.
  for (const Placement& fixture : fixturesOf(tables.startOf(theme))) {
    if (pieceAt(tables, fixture).type() == Counter) counters.insert(fixture.sid.integer());
  }
  if (counters.empty()) theme.fail("the store has to open with a counter");
  for (const Value& entry : theme["checkDecoSID"].list()) {
    if (!counters.contains(entry.list().at(0).integer())) entry.fail("no counter has this save id");
  }
}

}  // namespace

void checkFloorPlans(const Plan& plan) {
  const std::optional<ThemeTables> tables = ThemeTables::of(plan);
  if (!tables) return;

  // Gathered over all themes before any layout is checked, because a fixture may not share its
  // save id with a quest of a later theme either.
  std::set<int> questUids;
  for (const Value& theme : tables->themes) {
    for (const Quest& quest : questsOf(theme)) questUids.insert(quest.uid().integer());
  }

  std::set<double> areas;
  for (const Value& theme : tables->themes) {
    const Value& start = tables->startOf(theme);
    const std::vector<double> size = start["size"].numbers(2);
    // The sides may differ and still clash: 8 by 9 and 9 by 8 both have the area 72.
    if (!areas.insert(size[0] * size[1]).second) {
      start["size"].fail("another field has this area, and the game finds a garden by the area");
    }
    if (std::ranges::max(size) > LargestField) {
      start["size"].fail(fmt::format("a field is at most {0} x {0}", LargestField));
    }

    Store store(start["size"]);
    for (const Placement& fixture : fixturesOf(start)) {
      if (questUids.contains(fixture.sid.integer())) fixture.sid.fail("a quest has this save id");
      store.add(pieceAt(*tables, fixture));
    }
    store.checkWays(start["size"]);
    checkCounters(*tables, theme);

    // Builds go on top of the start layout and of each other, with the ways checked after each
    // one, so a blocked way is blamed on the build that closed it.
    for (const Quest& quest : questsOf(theme)) {
      if (!quest.isBuild()) continue;
      store.add(pieceAt(*tables, quest.placement()));
      store.checkWays(quest.placement().x);
    }
  }
}

}  // namespace bake
