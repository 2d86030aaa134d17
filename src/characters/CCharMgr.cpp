/*
 * Loads the character and clerk part records, makes figures from them, steps them and takes them
 * away. Create looks up the record, has Alloc build and register the figure, and then puts it on
 * the ground. Deletion is only queued and is carried out at the end of Update, so figures may ask
 * for it in the middle of a step. Bought clerks are a separate list: a clerk can be owned without
 * a figure standing in the store.
 */
#include "characters/CCharMgr.h"

#include <algorithm>
#include <utility>

#include "characters/clerks/CCharClerk.h"
#include "characters/guests/CCharEventGuest.h"
#include "characters/guests/CCharSpecialRich.h"
#include "characters/street/StreetFigures.h"
#include "core/data/DataSystem.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

std::shared_ptr<CChar> characterOfType(CharType type) {
  using engine::create;
  switch (type) {
    case CharType::Customer:
      return create<CCharGuest>();
    case CharType::Clerk:
      return create<CCharClerk>();
    case CharType::RegularGuest:
      return create<CCharSpecialRich>();
    case CharType::Stroller:
      return create<CCharGuestByOutSide>();
    case CharType::PasserBy:
      return create<CCharPassByCustomer>();
    case CharType::GiftGuest:
      return create<CCharEventGuest>();
    case CharType::TipGuest:
      return create<CCharTipGuest>();
    // Types without a class here, such as Helper and Pet, give null, which Alloc and Create pass
    // on.
    default:
      return nullptr;
  }
}

// These types stay when removeAllCustomers sends the others away.
bool belongsToStore(CharType type) {
  return type == CharType::Clerk || type == CharType::Helper || type == CharType::Pet;
}

}  // namespace

// The other managers may be gone by now, so nobody gets a last word.
CCharMgr::~CCharMgr() {
  for (const auto& character : characters_) character->detach();
}

// Characters are held in the order of their making, so of several matches the oldest is returned.
template <class Test>
CChar* CCharMgr::findChar(Test test) const {
  for (const auto& character : characters_)
    if (test(*character)) return character.get();
  return nullptr;
}

bool CCharMgr::Initialize() {
  const JsonFile characters("character.json");
  if (!characters) return false;
  for (JsonView entry : characters.root()) {
    // The first entry of a uid holds and later ones are ignored, the reverse of the rule for
    // parts. isNew also keeps a repeated entry from being listed twice among the specials.
    const auto [stored, isNew] = records_.try_emplace(entry["uid"].asUInt(), entry);
    const DataChar& record = stored->second;
    if (isNew && record.special) specials_[record.special->type].push_back(&record);
  }

  const JsonFile parts("clerkparts.json");
  for (JsonView entry : parts.root()) parts_.push_back(std::make_unique<DataParts>(entry));
  // If only the parts can't be read, the result is false although the characters are loaded.
  return static_cast<bool>(parts);
}

void CCharMgr::Destroy() {
  // The characters go first because they point at their records. The list of specials points there
  // too, so it is emptied before them.
  Clear();
  specials_.clear();
  records_.clear();
  parts_.clear();
}

const DataChar* CCharMgr::getData(unsigned uid) const { return findValue(records_, uid); }

std::vector<const DataChar*> CCharMgr::getDataList(CharType type) const {
  std::vector<const DataChar*> list;
  for (const auto& [uid, record] : records_)
    if (CharType{record.type} == type) list.push_back(&record);
  return list;
}

std::vector<const DataChar*> CCharMgr::getSpecialCharDataList(const std::string& type) const {
  return valueOr0(specials_, type);
}

// Of two entries with one pid, the later holds.
const DataParts* CCharMgr::getParts(unsigned pid) const {
  const auto found = std::find_if(parts_.rbegin(), parts_.rend(),
                                  [pid](const auto& part) { return part->pid == pid; });
  return found == parts_.rend() ? nullptr : found->get();
}

std::vector<const DataParts*> CCharMgr::getPartsList(int slot) const {
  std::vector<const DataParts*> list;
  for (const auto& part : parts_)
    if (part->type == slot) list.push_back(part.get());
  return list;
}

// The type comes from the record. The overload below takes one from the caller, so one record can
// appear in another role.
CChar* CCharMgr::Create(unsigned uid) {
  const DataChar* data = getData(uid);
  return data ? Create(uid, CharType{data->type}) : nullptr;
}

CChar* CCharMgr::Create(unsigned uid, CharType type) {
  const DataChar* data = getData(uid);
  CChar* character = data ? Alloc(type, data) : nullptr;
  // The figure joins the ground after its Init, at the depth it has by then.
  if (character) CGroundMgr::getInstance().add(character->shared(), character->z());
  return character;
}

CChar* CCharMgr::Create(unsigned uid, CharType type, const GuestData* guest) {
  CChar* character = Create(uid, type);
  auto* regular = dynamic_cast<CCharSpecialRich*>(character);
  // Only a regular guest takes the guest's data; any other figure is returned without it.
  if (regular && guest) regular->setGuest(*guest);
  return character;
}

CChar* CCharMgr::Alloc(CharType type, const DataChar* data) {
  const auto character = characterOfType(type);
  if (!character) return nullptr;
  character->setType(type);
  character->setData(data);
  // Init can rely on the type and the record. The figure is registered only afterwards, so the
  // manager's searches don't find it during its own Init.
  character->Init();
  // The running number is the tag that getChar looks for.
  character->setTag(creationCount_++);
  characters_.push_back(character);
  return character.get();
}

CChar* CCharMgr::CreateEventGuest(int kind, const std::string& text, float seconds) {
  CChar* guest = Create(DataSystem::getInstance().postmanUid, CharType::GiftGuest);
  // The cast holds because characterOfType makes this class for GiftGuest.
  if (guest) static_cast<CCharEventGuest*>(guest)->SetData(kind, text, seconds);
  return guest;
}

CChar* CCharMgr::CreateTipGuest(int kind, const std::string& text) {
  CChar* guest = Create(DataSystem::getInstance().postmanUid, CharType::TipGuest);
  if (guest) static_cast<CCharTipGuest*>(guest)->SetData(kind, text);
  return guest;
}

// Both loops go by index, because a character may make or delete another.
void CCharMgr::Update(float step) {
  // Queued deletions wait out a pause as well.
  if (paused_) return;
  // A figure made during the loop is appended, and so gets its first step in this same round.
  for (size_t i = 0; i < characters_.size(); ++i) characters_[i]->Update(step);

  for (size_t i = 0; i < doomed_.size(); ++i) {
    CChar* character = doomed_[i];
    // The last word comes while the figure is still on the ground and registered. Erasing comes
    // last, as it may free the object. A figure queued from onRemove is handled by this same loop.
    character->onRemove();
    character->detach();
    std::erase_if(characters_, [character](const auto& held) { return held.get() == character; });
  }
  doomed_.clear();
}

bool CCharMgr::isDoomed(const CChar& character) const { return contains(doomed_, &character); }

void CCharMgr::Delete(CChar* character) {
  // Addresses are compared without being followed, so null or a pointer to a figure already gone
  // is ignored. addClerk relies on this when Create gave it nothing.
  const bool living = findChar([character](const CChar& other) { return &other == character; });
  if (living && !isDoomed(*character)) doomed_.push_back(character);
}

// Delete only queues, so the list doesn't change while it is walked.
void CCharMgr::removeAllCustomers() {
  for (const auto& character : characters_)
    if (!belongsToStore(character->getType())) Delete(character.get());
}

void CCharMgr::Clear() {
  // The list is taken away first: a Delete called from onRemove finds nobody, and the walk isn't
  // disturbed.
  for (const auto& character : std::exchange(characters_, {})) {
    character->onRemove();
    character->detach();
  }
  doomed_.clear();
  usedIds_.clear();
  boughtClerks_.clear();
}

int CCharMgr::countOfType(CharType type) const {
  return static_cast<int>(std::ranges::count(characters_, type, &CChar::getType));
}

// The oldest figure under the point wins, not the one drawn in front.
CChar* CCharMgr::getHitChar(engine::Point point) const {
  return findChar([point](CChar& character) { return character.hit(point); });
}

CChar* CCharMgr::getChar(int tag) const {
  return findChar([tag](const CChar& character) { return character.tag() == tag; });
}

bool CCharMgr::isInStore(unsigned uid) const {
  return findChar([uid](const CChar& character) {
    return character.getType() == CharType::Customer && character.getUID() == uid &&
           character.isInStore();
  });
}

bool CCharMgr::isShowQuestion() const {
  return findChar([](const CChar& character) { return character.isShowQuestion(); });
}

void CCharMgr::buyClerk(unsigned uid, const std::string& name) {
  // Buying a clerk again changes nothing; the first name stays.
  if (!isBuyClerk(uid)) boughtClerks_.push_back(std::make_unique<BuyClerk>(uid, name));
}

BuyClerk* CCharMgr::getBuyClerk(unsigned uid) {
  return findObject(boughtClerks_, &BuyClerk::getUID, uid);
}

void CCharMgr::setClerkName(unsigned uid, const std::string& name) {
  if (BuyClerk* clerk = getBuyClerk(uid)) clerk->setName(name);
}

bool CCharMgr::addClerkParts(unsigned uid, unsigned pid, bool wear) {
  BuyClerk* clerk = getBuyClerk(uid);
  if (!clerk) return false;
  clerk->addParts(pid);
  // The part's record names the slot it is worn in, so an unknown part is added but not put on.
  // The result is false only when the clerk hasn't been bought.
  if (const DataParts* part = getParts(pid); part && wear) clerk->setWear(part->type, pid);
  return true;
}

std::map<int, unsigned> CCharMgr::getClerkParts(unsigned uid) {
  const BuyClerk* clerk = getBuyClerk(uid);
  return clerk ? clerk->getWear() : std::map<int, unsigned>{};
}

bool CCharMgr::addClerk(unsigned uid, unsigned decoSid) {
  if (uid == 0) return false;
  // A clerk without a decoration has no place to stand, so this succeeds without making a figure.
  if (decoSid == 0) return true;

  CChar* character = Create(uid);
  auto* clerk = dynamic_cast<CCharClerk*>(character);
  CDeco* counter = CDecoMgr::getInstance().getDecoBySID(decoSid);
  if (clerk) clerk->setDecoSID(decoSid);
  if (clerk && counter && counter->attachClerk(clerk)) return true;
  // Create has already put the figure on the ground, so a failed placing must take it away again,
  // which happens at the end of the step.
  Delete(character);
  return false;
}

// A clerk that has just been replaced lingers until the end of the step, and is passed over.
CCharClerk* CCharMgr::getClerk(unsigned uid) const {
  // The search goes by uid alone; if the first match is no clerk, the result is null.
  return dynamic_cast<CCharClerk*>(findChar(
      [&](const CChar& character) { return character.getUID() == uid && !isDoomed(character); }));
}

CCharClerk* CCharMgr::getClerkOnPos(Block block) const {
  return static_cast<CCharClerk*>(findChar([block](const CChar& character) {
    // The type is tested first, because the cast after it depends on it.
    return character.getType() == CharType::Clerk && character.getBlockPoint() == block &&
           static_cast<const CCharClerk&>(character).getAttachDeco();
  }));
}

// Unlike getClerk, this also counts a figure that waits for its deletion.
bool CCharMgr::isReplaceClerk(unsigned uid) const {
  return findChar([uid](const CChar& character) { return character.getUID() == uid; });
}

void CCharMgr::setVisibleClerk(bool visible) {
  for (const auto& character : characters_)
    if (character->getType() == CharType::Clerk) character->setVisible(visible);
}

void CCharMgr::setClerkMsg(const std::string& text) {
  // One clerk speaks: the oldest that isn't speaking yet. If all are busy, the text is dropped.
  CChar* silent = findChar([](const CChar& character) {
    return character.getType() == CharType::Clerk && !character.isShowSpeak();
  });
  if (silent) silent->showSpeak(text, 2, false);
}

void CCharMgr::setBadge(unsigned uid, int badge) {
  // A badge has one wearer at most. Giving badge 3 to a second clerk first sets the earlier wearer
  // back to 0, which means none.
  removeBadge(uid, badge);
  if (BuyClerk* clerk = getBuyClerk(uid)) clerk->setBadge(badge);
}

void CCharMgr::removeBadge(unsigned /*uid*/, int badge) {
  for (const auto& clerk : boughtClerks_)
    if (clerk->getBadge() == badge) clerk->setBadge(0);
}

BuyClerk* CCharMgr::getClerkEquipBadge(int badge) {
  return findObject(boughtClerks_, &BuyClerk::getBadge, badge);
}

// Gives the lowest unused number from 1 up: with 1, 2 and 4 taken, it is 3. The number is marked
// at once, so the next call gives another. 0 is never given out, and removeCID ignores it.
unsigned CCharMgr::freeCID() {
  unsigned id = 1;
  while (usedCID(id)) ++id;
  pushCID(id);
  return id;
}

void CCharMgr::removeCID(unsigned id) {
  if (id != 0) usedIds_.erase(id);
}

}  // namespace pell
