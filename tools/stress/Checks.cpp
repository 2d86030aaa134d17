/*
 * Tests the state of the running game, the files of a home and the count of live nodes against
 * simple rules. Nothing is returned or mended: the first breach ends the check with an exception,
 * whose message is the whole report.
 */
#include "stress/Checks.h"

#include <fmt/core.h>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/shop/ShopMgr.h"
#include "engine/scene/Node.h"

namespace pell::stress {
namespace {

// Written as a negation because NaN fails every comparison: amount < 0 would let it pass. Zero is
// fine.
void checkBalance(const char* name, double amount) {
  if (!(amount >= 0)) throw std::runtime_error(fmt::format("{} is {}", name, amount));
}

}  // namespace

void checkBalances() {
  const MyInfo& my = wallet();
  checkBalance("gold", my.gold);
  checkBalance("gems", my.gem);
  checkBalance("cash", my.cash);
  checkBalance("stones", my.enchantStone);
  checkBalance("the offline reward", my.offlineGem);
  checkBalance("the safe", my.safeBoxCount);
  const MyShopInfo& shop = ShopMgr::getInstance();
  checkBalance("restock tickets", shop.autoDisplayItemCnt);
  checkBalance("gem buff tickets", shop.gemBuffItemCnt);
  for (const int boxes : shop.haveItemCnt) checkBalance("a count of boxes", boxes);
  for (const ProductData& product : PellProductMgr::getInstance().products) {
    checkBalance("a product's stock", product.stock);
    checkBalance("a product's cards", product.exp);
  }
}

void checkNothingSetAside(const std::filesystem::path& home) {
  for (const auto& file : std::filesystem::directory_iterator(home)) {
    // Only the last extension counts: for a_save.json.damaged it is .damaged, and the stem in the
    // message is a_save.json.
    if (file.path().extension() == ".damaged") {
      throw std::runtime_error(fmt::format("{} was set aside", file.path().stem().string()));
    }
  }
}

void checkNoNodeIsLeft() {
  if (const int nodes = engine::Node::liveCount()) {
    throw std::runtime_error(fmt::format("{} nodes outlive the game", nodes));
  }
}

}  // namespace pell::stress
