/*
 * Saves graphs of tables as XML and loads them back. The file is flat: each table is one element
 * with an id, and a table used as a key or value is written as that id, which is how sharing and
 * cycles survive. Each item also names the type of its key and value, so nothing is guessed from
 * the text. Loading gives an empty result when there is no root table to return, and throws on XML
 * that breaks off.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/failing_file_sink.hpp"
#include "support/temp_dir.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/io/FileRead.hpp"
#include "vandrel/persistence/TableToXMLFilePersistence.hpp"
#include "vandrel/persistence/TableToXMLNode.hpp"
#include "vandrel/persistence/XMLNodeToTable.hpp"
#include "vandrel/xml/XMLParser.hpp"
#include "vandrel/xml/XMLWriter.hpp"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

class TablePersistence : public ::testing::Test {
 protected:
  fs::path file(const char* name = "t.xml") const { return dir_ / name; }
  void write(const fs::path& path, const std::string& text) const {
    // Binary mode keeps the bytes as given, without newline translation on any platform.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string read(const fs::path& path) const { return readWholeFile(path).content.value_or("<none>"); }

  testsupport::TempDir folder_{"vandrel-persistence"};
  fs::path dir_ = folder_.path();
};

TEST_F(TablePersistence, FileFormatByteForByte) {
  const Table root = Table::create();
  root.set("stars", 0);
  const Table consumables = Table::create();
  const Table teleports = Table::create();
  // The ids follow the nesting here: the root is T1, consumables T2 and teleports T3, so count=5
  // ends up in the third element and not inside the other two.
  teleports.set("count", 5);
  consumables.set("teleports", teleports);
  root.set("consumables", consumables);
  // The number key 1 and the boolean key false are told from the texts "1" and "false" by keyType.
  // The newline must be written as &#xA;, because an XML parser turns a raw newline in an
  // attribute into a space.
  root.set(1, "a \"quote\" & <tag>\n");
  root.set(false, 0.1);
  ASSERT_TRUE(TableToXMLFilePersistence(file()).saveTable(root));
  EXPECT_EQ(read(file()),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n"
            "<persistence rootTableID=\"T1\">\n"
            "    <table id=\"T1\">\n"
            "        <item key=\"stars\" keyType=\"string\" value=\"0\" valueType=\"number\"/>\n"
            "        <item key=\"consumables\" keyType=\"string\" value=\"T2\" valueType=\"table\"/>\n"
            "        <item key=\"1\" keyType=\"number\" value=\"a &quot;quote&quot; &amp; &lt;tag&gt;&#xA;\" "
            "valueType=\"string\"/>\n"
            "        <item key=\"false\" keyType=\"boolean\" value=\"0.1\" valueType=\"number\"/>\n"
            "    </table>\n"
            "    <table id=\"T2\">\n"
            "        <item key=\"teleports\" keyType=\"string\" value=\"T3\" valueType=\"table\"/>\n"
            "    </table>\n"
            "    <table id=\"T3\">\n"
            "        <item key=\"count\" keyType=\"string\" value=\"5\" valueType=\"number\"/>\n"
            "    </table>\n"
            "</persistence>");
}

TEST_F(TablePersistence, RegistrationNumbersTheLastPushedTableNext) {
  // Root entries a -> A, b -> B: B is pushed last, so it is T2; A's own child comes before A.
  const Table root = Table::create();
  const Table a = Table::create();
  const Table b = Table::create();
  const Table aChild = Table::create();
  a.set("child", aChild);
  root.set("a", a);
  root.set("b", b);
  const XMLNode tree = TableToXMLNode().tableToXMLNode(root);
  std::vector<std::string> order;
  // Each element is summed up as its id and the keys of its items. Only a has an item called
  // child, so "T3:child," is a; b and aChild hold nothing, so their summaries end at the colon.
  for (const auto& t : tree.childNodes) {
    std::string items;
    for (const auto& item : t.childNodes) items += item.attributes.get("key").toText() + ",";
    order.push_back(t.attributes.get("id").toText() + ":" + items);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"T1:a,b,", "T2:", "T3:child,", "T4:"}));
}

// Shared tables stay shared, cycles stay cycles, tables used as keys come back as keys, and every kind of
// key and value keeps its kind.
TEST_F(TablePersistence, GraphWithSharedAndCyclicTablesRoundTrips) {
  const Table root = Table::create();
  const Table shared = Table::create();
  const Table keyTable = Table::create();
  shared.set("name", "shared");
  root.set("first", shared);
  root.set("second", shared);
  // A table that is reached again must reuse its id; without that, this cycle would never finish
  // registering.
  root.set("self", root);
  keyTable.set("back", root);
  root.set(keyTable, "table as key");
  // Typed items keep look-alikes apart: the text "007" must not turn into 7, and the keys "1" and
  // 1 below must stay two entries.
  root.set("007", "007");
  root.set("seven", 7);
  root.set("1", "text one");
  root.set(1, "number one");
  root.set("no", false);
  root.set("third", 1.0 / 3.0);
  root.set("fn", Callable{std::make_shared<int>(0)});
  root.set(Callable{std::make_shared<int>(1)}, "callable key");
  root.set("spaces", "  two  spaces\tand tab ");
  ASSERT_TRUE(TableToXMLFilePersistence(file()).saveTable(root));

  const std::optional<Table> back = TableToXMLFilePersistence(file()).loadTable();
  ASSERT_TRUE(back);
  const Table& r = *back;
  // Of the 13 entries 11 come back: one is dropped for its callable value, the other for its
  // callable key.
  EXPECT_EQ(r.size(), root.size() - 2);  // the callables are not stored
  // Tables compare by identity, not content, so this proves one shared table. The last check of
  // this test relies on the same rule: a second load has equal content but different tables.
  EXPECT_EQ(r.get("first"), r.get("second"));
  EXPECT_EQ(r.get("first").asTable().get("name"), Value("shared"));
  EXPECT_EQ(r.get("self"), Value(r));
  EXPECT_EQ(r.get("007"), Value("007"));
  EXPECT_EQ(r.get("seven"), Value(7));
  EXPECT_EQ(r.get("1"), Value("text one"));
  EXPECT_EQ(r.get(1), Value("number one"));
  EXPECT_EQ(r.get("no"), Value(false));
  // Numbers are written with a limited count of digits, so 1/3 comes back as a shortened decimal
  // and not as the same double.
  EXPECT_EQ(r.get("third"), Value(0.33333333333333));
  EXPECT_EQ(r.get("spaces"), Value("  two  spaces\tand tab "));
  // The loaded key table is a new object, so keyTable cannot be used to look it up; the loop finds
  // it by its kind instead.
  bool foundKeyTable = false;
  for (const auto& [k, v] : r.entries()) {
    if (!k.isTable()) continue;
    foundKeyTable = true;
    EXPECT_EQ(v, Value("table as key"));
    EXPECT_EQ(k.asTable().get("back"), Value(r));
  }
  EXPECT_TRUE(foundKeyTable);
  // Two loads are two independent graphs.
  EXPECT_NE(TableToXMLFilePersistence(file()).loadTable()->get("first"), r.get("first"));
}

TEST_F(TablePersistence, EmptyRootTable) {
  ASSERT_TRUE(TableToXMLFilePersistence(file()).saveTable(Table::create()));
  EXPECT_EQ(read(file()),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<persistence rootTableID=\"T1\">\n"
            "    <table id=\"T1\"/>\n</persistence>");
  // An empty root is a real result and must not be confused with the empty optional for nothing
  // loaded.
  const auto back = TableToXMLFilePersistence(file()).loadTable();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->empty());
}

// Whatever is not text, number or boolean gives "table" and is not entered, so a cyclic graph
// cannot cause endless recursion.
std::string text(const Value& v) {
  if (v.isText()) return v.asText();
  if (v.isNumber()) return numberToText(v.asNumber());
  if (v.isBool()) return v.asBool() ? "true" : "false";
  return "table";
}

// The result follows the order of entries(), so the expected strings below depend on it. An empty
// table gives an empty string, which differs from "none" for no table at all.
std::string describe(const Table& t) {
  std::string out;
  for (const auto& [k, v] : t.entries()) out += text(k) + "=" + text(v) + ";";
  return out;
}

TEST_F(TablePersistence, ReaderRules) {
  struct Case {
    const char* name;
    const char* body;    // inside <persistence rootTableID="T1">
    const char* expect;  // the root's entries as key=value; or "none"
  };
  // A second element with the same id replaces the first whole, it does not merge: a=1 is gone and
  // only b=2 is left. In the second case an unreadable number drops its item, but the unreadable
  // boolean "yes" is stored as false, which leaves 1=1 and d=false.
  const Case cases[] = {
      {"last element of an id wins",
       "<table id=\"T1\"><item key=\"a\" keyType=\"string\" value=\"1\" valueType=\"number\"/></table>"
       "<table id=\"T1\"><item key=\"b\" keyType=\"string\" value=\"2\" valueType=\"number\"/></table>",
       "b=2;"},
      {"unknown type, missing reference and unreadable number store nothing",
       "<table id=\"T1\"><item key=\"a\" keyType=\"string\" value=\"1\" valueType=\"float\"/>"
       "<item key=\"b\" keyType=\"string\" value=\"T9\" valueType=\"table\"/>"
       "<item key=\"1\" keyType=\"number\" value=\"1\" valueType=\"number\"/>"
       "<item key=\"c\" keyType=\"string\" value=\"many\" valueType=\"number\"/>"
       "<item key=\"d\" keyType=\"string\" value=\"yes\" valueType=\"boolean\"/>"
       "<item keyType=\"string\" value=\"lost\" valueType=\"string\"/></table>",
       "1=1;d=false;"},
      {"later equal key replaces",
       "<table id=\"T1\"><item key=\"k\" keyType=\"string\" value=\"1\" valueType=\"number\"/>"
       "<item key=\"k\" keyType=\"string\" value=\"2\" valueType=\"string\"/></table>",
       "k=2;"},
      {"element names are not looked at",
       "<x id=\"T1\"><y key=\"k\" keyType=\"string\" value=\" v \" valueType=\"string\"/></x>", "k= v ;"},
      {"a table element without id is skipped", "<table/><table id=\"T1\"/>", ""},
      {"no root table", "<table id=\"T2\"/>", "none"},
  };
  // Each case overwrites the same file with a whole document, whose root element always asks for
  // T1.
  for (const auto& c : cases) {
    write(file(),
          std::string("<?xml version=\"1.0\"?>\n<persistence rootTableID=\"T1\">") + c.body + "</persistence>");
    const auto back = TableToXMLFilePersistence(file()).loadTable();
    const std::string got = back ? describe(*back) : "none";
    EXPECT_EQ(got, c.expect) << c.name;
  }
}

TEST_F(TablePersistence, NothingToLoad) {
  EXPECT_FALSE(TableToXMLFilePersistence(file("missing.xml")).loadTable());
  // An empty file and one with just the XML declaration count as nothing to load, like a missing
  // file. Once an element has been opened and not closed, as in the last case, loading throws.
  write(file(), "");
  EXPECT_FALSE(TableToXMLFilePersistence(file()).loadTable());
  write(file(), "<?xml version=\"1.0\" encoding=\"us-ascii\"?>");
  EXPECT_FALSE(TableToXMLFilePersistence(file()).loadTable());
  write(file(), "<?xml version=\"1.0\"?>\n<persistence rootTableID=\"T1\">\n    <table id=\"T1\">");
  EXPECT_THROW(TableToXMLFilePersistence(file()).loadTable(), XMLParseError);
}

// A cut-off write is the atomic helper's (platform files tests) and the inventory's (its tests); here the
// persistence passes the failure on.
TEST_F(TablePersistence, FailedSaveLeavesTheOldFileWholeAndSaysWhy) {
  const Table old = Table::create();
  old.set("stars", 12);
  ASSERT_TRUE(TableToXMLFilePersistence(file()).saveTable(old));
  const std::string before = read(file());
  const Table next = Table::create();
  next.set("stars", 99);
  // A folder with a file in it stands at the target path, so the save cannot put its own file
  // there. The save after it fails for another reason: its parent folder is absent.
  const std::filesystem::path occupied = file().parent_path() / "occupied";
  std::filesystem::create_directory(occupied);
  write(occupied / "inside", "x");
  EXPECT_FALSE(TableToXMLFilePersistence(occupied).saveTable(next));
  EXPECT_FALSE(TableToXMLFilePersistence(file().parent_path() / "absent" / "f.xml").saveTable(next));
  EXPECT_EQ(read(file()), before);

  // The writer reports more than the bool of saveTable: its message is the path, a colon and the
  // system's error text, so these expectations depend on the platform's wording.
  const FileResult missing = XMLWriter::writeXMLFile(file().parent_path() / "absent" / "f.xml", XMLNode{"a"});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, (file().parent_path() / "absent" / "f.xml").string() + ": No such file or directory");
  const FileResult folder = XMLWriter::writeXMLFile(occupied, XMLNode{"a"});
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.message, occupied.string() + ": Is a directory");
}

}  // namespace
}  // namespace vandrel
