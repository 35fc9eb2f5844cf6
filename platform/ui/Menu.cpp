// Menus on QMenuBar / QMenu / QAction; shortcuts are matched by the platform itself so that
// EnableMenuItems runs first and a key shared by two items reaches only the first.
#include "platform/ui/Menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

// The toolkit's objects themselves, under names the public header can declare.
struct MenuItem::NativeAction : QAction {};
struct MenuItem::NativeMenu : QMenu {};
struct MenuBar::NativeBar : QMenuBar {};

// Needs the full definition of NativeAction to convert to QAction*, which is why it lives in this
// file.
QAction* Toolkit::Action(const MenuItem& m) {
  return m.native_;
}
QMenuBar* Toolkit::Bar(const MenuBar& b) {
  return b.native_;
}

namespace {

QAction* Act(const MenuItem* m) {
  return Toolkit::Action(*m);
}

// "Cmd+Shift+P" as one key combination (0 when empty or not understood).
int ComboOf(const std::string& shortcut) {
  if (shortcut.empty()) return 0;
  QString s = Q(shortcut);
  // "Cmd+Shift+P" becomes "Ctrl+Shift+P", the spelling that PortableText parses.
  s.replace("Cmd", "Ctrl", Qt::CaseInsensitive);
  s.replace("Command", "Ctrl", Qt::CaseInsensitive);
  s.replace("Option", "Alt", Qt::CaseInsensitive);
  QKeySequence seq = QKeySequence::fromString(s, QKeySequence::PortableText);
  if (seq.isEmpty()) return 0;
  // Only the first combination of a sequence counts; as one int holding key and modifiers it can
  // be compared directly.
  return seq[0].toCombined();
}

// Goes through ComboOf, so the key shown in a menu is the one FindShortcut compares.
QString ShortcutText(const std::string& shortcut) {
  int c = ComboOf(shortcut);
  if (!c) return {};
  return QKeySequence(QKeyCombination::fromCombined(c)).toString(QKeySequence::NativeText);
}

}  // namespace

struct MenuNative {
  // Only AddMenu sets bar_, so the search climbs to the topmost item; the result is null while
  // that item belongs to no bar.
  static MenuBar* BarOf(const MenuItem* m) {
    while (m->Parent()) m = m->Parent();
    return m->bar_;
  }
  // Creates the QMenu once, at the first child or when the item enters the bar. It gets no Qt
  // parent, so ~MenuItem disposes of it.
  static void EnsureMenu(MenuItem* m) {
    if (m->menu_) return;
    auto* menu = new MenuItem::NativeMenu;
    menu->setTitle(Q(m->text_));
    m->menu_ = menu;
    Act(m)->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, [m] {
      if (m->Parent()) return;  // the menu of the bar runs it once
      MenuBar* bar = BarOf(m);
      if (Window* w = bar ? bar->AttachedWindow() : nullptr) {
        Dispatch d(w);
        w->Event_EnableMenuItems();
      }
    });
  }
};

MenuItem::MenuItem(const std::string& text, const std::string& shortcut)
    : text_(text), shortcut_(shortcut) {
  auto* a = new NativeAction;
  native_ = a;
  QObject::connect(a, &QAction::triggered, [this] {
    // Marks are program state: undo the toolkit's flip.
    Act(this)->setChecked(checked_);
    Choose();
  });
  Sync();
}

MenuItem::~MenuItem() {
  // Children go first, while menu_ still exists, so that their destructors can take their actions
  // out of it.
  children_.clear();
  // The action may be the one being triggered now: out of its menus at once, deleted later.
  QAction* a = Act(this);
  // The handler captures this, and the action outlives the item until the event loop deletes it; a
  // later trigger must not reach the handler.
  a->disconnect();
  for (QObject* o : a->associatedObjects())
    if (o->isWidgetType()) static_cast<QWidget*>(o)->removeAction(a);
  a->deleteLater();
  if (menu_) menu_->deleteLater();
}

MenuItem* MenuItem::Add(const std::string& text, const std::string& shortcut,
                        std::function<void()> action) {
  MenuNative::EnsureMenu(this);
  auto item = std::make_unique<MenuItem>(text, shortcut);
  item->parent_ = this;
  item->Action = std::move(action);
  MenuItem* raw = item.get();
  menu_->addAction(Act(raw));
  children_.push_back(std::move(item));
  // The pointer stays valid when children_ grows, since the vector holds owners and not the items;
  // it ends with RemoveAll or with the parent.
  return raw;
}

MenuItem* MenuItem::AddSeparator() {
  return Add("-");
}

void MenuItem::RemoveAll() {
  // menu_ is kept: IsMenu turns false, and a later Add fills the same QMenu again.
  children_.clear();
}

void MenuItem::SetText(const std::string& text) {
  text_ = text;
  Sync();
}
void MenuItem::SetShortcut(const std::string& shortcut) {
  shortcut_ = shortcut;
  Sync();
}
void MenuItem::SetEnabled(bool on) {
  enabled_ = on;
  Sync();
}
void MenuItem::SetChecked(bool on) {
  checked_ = on;
  // Never goes back to false, so the action remains checkable after its mark is taken off.
  everChecked_ = everChecked_ || on;
  Sync();
}
void MenuItem::SetVisible(bool on) {
  visible_ = on;
  Sync();
}

// Pushes the whole state to the action after each change. Setting the mark from here does not emit
// triggered, so it cannot run Choose.
void MenuItem::Sync() {
  QAction* a = Act(this);
  a->setSeparator(IsSeparator());
  QString t = Q(text_);
  QString key = ShortcutText(shortcut_);
  // QMenu shows what follows the tab in its shortcut column. The action itself is given no
  // shortcut, so the toolkit does not react to the key.
  if (!key.isEmpty() && !menu_) t += "\t" + key;
  a->setText(IsSeparator() ? QString() : t);  // some styles draw a separator's text
  if (menu_) menu_->setTitle(Q(text_));
  a->setEnabled(enabled_);
  a->setCheckable(everChecked_);
  a->setChecked(checked_);
  a->setVisible(visible_);
}

bool MenuItem::Choose() {
  // One disabled or hidden ancestor is enough to stop the item, as well as its own state.
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->enabled_ || !m->visible_) return false;
  if (IsSeparator() || IsMenu()) return false;
  MenuBar* bar = MenuNative::BarOf(this);
  if (Action) Call(bar ? bar->AttachedWindow() : nullptr, Action);
  // True says that the item was eligible, even when Action is empty.
  return true;
}

MenuBar::MenuBar() {
  native_ = new NativeBar;
}

MenuBar::~MenuBar() {
  // Menus go before the bar, so that their actions are removed from a widget that still exists.
  menus_.clear();
  delete native_;
}

MenuItem* MenuBar::AddMenu(const std::string& text) {
  auto item = std::make_unique<MenuItem>(text);
  item->bar_ = this;
  MenuNative::EnsureMenu(item.get());
  MenuItem* raw = item.get();
  native_->addAction(Act(raw));
  menus_.push_back(std::move(item));
  return raw;
}

// Each menu precedes its children: File with Open and Save, then Edit, gives File, Open, Save,
// Edit. FindShortcut relies on this order to pick the first of two items with one key.
std::vector<MenuItem*> MenuBar::AllItems() const {
  std::vector<MenuItem*> out;
  std::function<void(MenuItem*)> walk = [&](MenuItem* m) {
    out.push_back(m);
    for (int i = 0; i < m->Count(); ++i) walk(m->Item(i));
  };
  for (const auto& m : menus_) walk(m.get());
  return out;
}

MenuItem* MenuBar::FindShortcut(const std::string& shortcut) const {
  const int want = ComboOf(shortcut);
  // Items without a shortcut also have combination 0, so without this test the first of them would
  // match.
  if (!want) return nullptr;
  for (MenuItem* m : AllItems())
    if (m->Visible() && !m->IsMenu() && ComboOf(m->Shortcut()) == want) return m;
  return nullptr;
}

namespace {
std::vector<KeptMenuBar*>& KeptBars() {
  static auto* all = new std::vector<KeptMenuBar*>;  // outlives the kept bars' holders
  return *all;
}
}  // namespace

KeptMenuBar::KeptMenuBar() {
  KeptBars().push_back(this);
}

KeptMenuBar::~KeptMenuBar() {
  std::erase(KeptBars(), this);
}

KeptMenuBar& KeptMenuBar::operator=(MenuBar* bar) {
  // Assigning the bar already held must not delete it. Assigning nullptr deletes the old bar and
  // leaves the holder empty but still registered.
  if (bar != bar_) delete bar_;
  bar_ = bar;
  return *this;
}

void KeptMenuBar::ForgetAll() {
  for (KeptMenuBar* k : KeptBars()) *k = nullptr;
}

void RefreshMenus() {
  std::vector<Window*> all = Window::AllWindows();
  // Handlers may close windows, so each window's state is tested when its turn comes; windows
  // opened meanwhile are not in this local list.
  for (Window* w : all)
    if (!w->IsClosed() && w->Visible()) {
      Dispatch d(w);
      w->Event_EnableMenuItems();
    }
}

}  // namespace platform
