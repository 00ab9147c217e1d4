/*
 * Supplies the wording for errors and warnings: fixed sentences are constants, and sentences that
 * name a path, key or file are small functions. Nothing here throws or logs; the caller does that,
 * as requireFunction() does when it throws a ContractError with kFuncNil. The functions build
 * their text through quoted(), except notImplemented() and tooManyReplacements(), which do not put
 * the value in double quotes. Everything is inline, so the header can be included in many source
 * files and each name still has a single definition.
 */
#pragma once
// The framework runtime's own error and warning texts, in one place. They are the framework's fixed texts
// (Czech, without diacritics; the util package's sprite tools speak English).
#include <string>
#include <string_view>

namespace vandrel::messages {

// Puts double quotes around the value alone, so the spaces and the final full stop must come with
// head and tail. An empty value still shows as a pair of quotes, and quotes inside the value are
// copied as they are. The result owns its characters, so the views need to live only for the call.
inline std::string quoted(std::string_view head, std::string_view value, std::string_view tail) {
  std::string text(head);
  text += '"';
  text += value;
  text += '"';
  text += tail;
  return text;
}

// Callables.
inline constexpr const char* kFuncNil = "Paremetr \"func\" nesmi byt nil.";

// Actions and the action manager.
inline constexpr const char* kActionAlreadyAdded = "Dana akce jiz byla pridana do spravce akci.";
inline constexpr const char* kActionNotHeld = "Spravce akci neobsahuje odstranovanou akci.";
// Expects the dotted path itself, not the group key built by GroupKeys::keyOf(): ui.menu gives
// Skupina akci s cestou "ui.menu" neexistuje.
inline std::string actionGroupMissing(std::string_view path) {
  return quoted("Skupina akci s cestou ", path, " neexistuje.");
}
inline constexpr const char* kActionGroupPathNil = "Parametr \"actionGroupPath\" nesmi byt nil.";
inline constexpr const char* kNoAudioChannel = "Muzika se neprahrava!";
inline constexpr const char* kIterationsNegative = "Parametr \"iterations\" nesmi byt mensi nez 0.";

// Events manager.
inline constexpr const char* kEventNameNil = "Parametr \"eventNameKey\" nesmi byt nil.";
inline constexpr const char* kListenerNil = "Parametr \"listener\" nesmi byt nil.";
// The empty path has a message apart from the nil one. GroupKeys::keyOf() would turn it into plain
// "key", which is also the key of the root group.
inline constexpr const char* kListenerGroupPathEmpty = "Parametr \"listenerGroupPath\" nesmi byt prazdny retezec.";
inline constexpr const char* kListenerGroupPathNil = "Parametr \"listenerGroupPath\" nesmi byt nil.";
inline constexpr const char* kListenerAlreadyRegistered = "Dany listener je jiz zaregistrovan.";
inline std::string listenerGroupMissing(std::string_view path) {
  return quoted("Skupina listeneru s cestou ", path, " neexistuje.");
}
inline std::string listenerNotOnEvent(std::string_view key) {
  return quoted("Odstranovany listener neni zaregistrovan na udalosti ", key, ".");
}
// For a group that exists but does not hold the listener; listenerGroupMissing() is for a path
// with no group at all.
inline std::string groupLacksListener(std::string_view path) {
  return quoted("Skupina s cestou ", path, " neobsahuje odstranovany listener.");
}
inline std::string valueNotSupported(std::string_view value) {
  return quoted("Hodnota ", value, " neni podporovana.");
}
inline constexpr const char* kNoSupportedPrefix = "Neobsahuje podporovany prefix.";
// Adjacent literals are joined without a separator, so the space before each break is part of the
// sentence.
inline constexpr const char* kGlobalRemoveAllListeners =
    "!!! Metoda removeAllListeners neni ve spravci globalnich udalosti implementovana. Podrobnosti viz "
    "dokumentace.";

// Destroy manager.
inline constexpr const char* kObjectNil = "Parametr \"object\" nesmi byt nil.";
inline constexpr const char* kObjectGroupPathEmpty = "Parametr \"objectGroupPath\" nesmi byt prazdny retezec.";
inline constexpr const char* kObjectGroupPathNil = "Parametr \"objectGroupPath\" nesmi byt nil.";
inline constexpr const char* kObjectAlreadyAdded = "Dany objekt je jiz pridan.";
// One text covers two cases, an object that was never added and one already removed.
inline constexpr const char* kObjectNotHeld =
    "Objekt nelze odstranit protoze nebyl pridan do spravce nebo uz byl odebran.";
inline std::string objectGroupMissing(std::string_view path) {
  return quoted("Skupina objektu s cestou ", path, " neexistuje.");
}
inline constexpr const char* kGlobalDestroyAllObjects =
    "!!! Metoda destroyAllObjects neni v globalnim spravci objektu implementujicich rozhrani "
    "vandrel.core.destroy.IDestroyable implementovana. Podrobnosti viz dokumentace.";

// Sprite-sheet resources.
inline constexpr const char* kSuffixesNil = "suffixes nemohou byt nil.";
inline constexpr const char* kImageScalesNil = "imagesScales nemohou byt nil.";
inline constexpr const char* kImageSuffixNotSet =
    "Je potreba nastavit imageSuffix pomoci funkce setImageSuffix(). Podrobnosti viz dokumentace.";
inline std::string noSpriteNamed(std::string_view name) {
  return quoted("Nactene sprite sheets neobsahuji obrazek se jmenem ", name, ".");
}
// Takes the common beginning of an animation's image names, whereas noSpriteNamed() takes one
// whole name.
inline std::string noAnimationPrefix(std::string_view prefix) {
  return quoted("Nactene sprite sheets neobsahuji obrazky animace s prefixem ", prefix, ".");
}

// Scenes.
inline constexpr const char* kPopNeedsTwoScenes =
    "Stage objektu ridiciho sceny by neobsahoval scenu. Pro vyuziti metody popScene je potreba mit v zasobniku "
    "nejmene dve sceny. Pro pridani vice jak jedne sceny do zasobniku vyuzite metodu pushScene.";
inline constexpr const char* kNoScenes = "Nezadana nova ani stara scena.";

// The util package's sprite tools.
inline constexpr const char* kFileNameNotDefined = "File name not defined.";
inline constexpr const char* kSpriteNameNotDefined = "Sprite name not defined.";
inline constexpr const char* kTooManyDots = "Path of file must contain no more than one \".\" character.";
// Two quoted() calls make one sentence with two quoted values. The first has an empty tail because
// the second head brings the space: hero and a.png give Sprite "hero" not found in "a.png".
inline std::string spriteNotInFile(std::string_view name, std::string_view file) {
  return quoted("Sprite ", name, "") + quoted(" not found in ", file, ".");
}

// String helpers.
inline std::string notImplemented(std::string_view method) {
  // Takes the bare method name, since the text already holds the StringUtil. part: trim gives
  // Metoda 'StringUtil.trim' neni implementovana.
  return "Metoda 'StringUtil." + std::string(method) + "' neni implementovana";
}

// Geometry.
inline std::string colorNotHTML(std::string_view text) {
  return quoted("Barva musi byt zapsana jako # a sestnactkove cislice: ", text, ".");
}

// Toolkit: text filter and mark-up layout.
inline constexpr const char* kTextFunctionNil =
    "Pro nahrazeni zastupnych textu neni nastavena funkce \"getText\".";
inline std::string textFunctionGaveNothing(std::string_view name) {
  return quoted("Funkce \"getText\" nevratila zadny text pro nazev ", name, ".");
}
// The limit arrives as text, so a caller holding a number converts it first. It is copied into a
// std::string because a string_view cannot be joined to a literal with +.
inline std::string tooManyReplacements(std::string_view limit) {
  return "Nahrazovani zastupnych textu zastaveno po " + std::string(limit) +
         " nahrazenich: texty odkazuji samy na sebe.";
}
inline std::string placeholderPatternInvalid(std::string_view pattern) {
  return quoted("Vzor zastupneho textu ", pattern, " neni platny regularni vyraz.");
}
inline std::string imageWithoutFactory(std::string_view name) {
  return quoted("Obrazek ", name, " vynechan: neni zadana tovarna na obrazky.");
}
// For a factory that was called and returned no image; imageWithoutFactory() is for the case where
// no factory was given. Both texts name the image that is left out.
inline std::string imageFactoryGaveNothing(std::string_view name) {
  return quoted("Obrazek ", name, " vynechan: tovarna na obrazky nevratila zadny obrazek.");
}

// Toolkit: scroll definitions (English).
inline constexpr const char* kScrollContentRequired = "ScrollComponentDef: content required!";
inline constexpr const char* kScrollContentBoundsRequired = "ScrollComponentDef: contentBounds required!";
inline constexpr const char* kScrollListTypeRequired = "ScrollListDef: type required!";
// Differs from kScrollContentBoundsRequired in the definition it names, so the message tells which
// of the two lacks its bounds.
inline constexpr const char* kScrollListContentBoundsRequired = "ScrollListDef: contentBounds required!";

}  // namespace vandrel::messages
