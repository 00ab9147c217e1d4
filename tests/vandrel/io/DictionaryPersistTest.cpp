/*
 * Saves scalar dictionaries as key-separator-value lines and as XML, compares the written text
 * exactly, and loads it back. Neither form stores types, so a loaded value gets its type from how
 * its text reads. The fixture gives each test its own temporary folder and a helper that reads
 * whole files for the comparisons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/contract_error.hpp"
#include "support/temp_dir.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/io/FileRead.hpp"
#include "vandrel/io/SimpleDictionaryPersist.hpp"
#include "vandrel/io/XMLDictionaryPersist.hpp"
#include "vandrel/xml/XMLParser.hpp"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

class DictionaryFiles : public ::testing::Test {
 protected:
  fs::path path(const char* name) const { return dir_ / name; }
  std::string read(const fs::path& p) const { return readWholeFile(p).content.value_or("<none>"); }
  testsupport::TempDir folder_{"vandrel-dict"};
  // Members are initialised in declaration order, so folder_ must stay above this line.
  fs::path dir_ = folder_.path();
};

TEST_F(DictionaryFiles, SimpleFormRoundTripsTypedValues) {
  ScalarDictionary d;
  d.setValue("sound", true);
  d.setValue("volume", 0.5);
  d.setValue("name", "Rex the 2nd");
  // Text goes in but a number comes out: the line answer=42 loads as Scalar(42), and flag=false
  // below loads as a boolean.
  d.setValue("answer", "42");
  d.setValue("flag", "false");
  SimpleDictionaryPersist simple;
  ASSERT_TRUE(simple.saveDictionary(path("d.txt"), d));
  EXPECT_EQ(read(path("d.txt")), "sound=true\nvolume=0.5\nname=Rex the 2nd\nanswer=42\nflag=false\n");
  const auto back = simple.loadDictionary(path("d.txt"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getValue("sound"), Scalar(true));
  EXPECT_EQ(back->getValue("volume"), Scalar(0.5));
  EXPECT_EQ(back->getValue("name"), Scalar("Rex the 2nd"));
  EXPECT_EQ(back->getValue("answer"), Scalar(42));
  EXPECT_EQ(back->getValue("flag"), Scalar(false));
}

TEST_F(DictionaryFiles, SimpleFormLineRules) {
  struct Case {
    const char* separator;
    const char* text;
    std::vector<std::pair<Scalar, Scalar>> entries;
  };
  // A line gives an entry only if the separator occurs in it exactly once: "a==b" and "e::f::g"
  // are dropped, while "a=" and "=b" keep an empty side. The separator is plain text, so "."
  // matches just a dot. A carriage return stays in the value, a repeated key takes the last value,
  // and the last line needs no newline.
  const Case cases[] = {
      {"=", "a=\n=b\na==b\nno separator\n", {{"a", ""}, {"", "b"}}},
      {":", "x=1\ny:2", {{"y", 2}}},
      {"=", "k=v\r\n", {{"k", "v\r"}}},
      {"=", "k=1\nk=2\n", {{"k", 2}}},
      {"::", "a::b\nc:d\ne::f::g", {{"a", "b"}}},
      {".", "a.b\nc.d.e", {{"a", "b"}}},
      {"=", "", {}},
  };
  for (const auto& c : cases) {
    const ScalarDictionary d = SimpleDictionaryPersist(c.separator).fromText(c.text);
    std::vector<std::pair<Scalar, Scalar>> got(d.getValues().begin(), d.getValues().end());
    EXPECT_EQ(got, c.entries) << c.text;
  }
  // An empty separator is refused at construction, before there is any text to split.
  EXPECT_THROW(SimpleDictionaryPersist(""), platform::ContractError);
}

TEST_F(DictionaryFiles, SimpleFormRefusesEntriesThatWouldNotReadBack) {
  fs::path file = path("d.txt");
  std::ofstream(file) << "old=1\n";
  // Written out, the first entry would become two lines, and the others a=b=1 and k=x=y, which
  // have two separators and would be dropped on loading. The save returns false and the old file
  // keeps its content.
  for (const auto& [key, value] :
       {std::pair<Scalar, Scalar>{"k", "line\ninjected=true"}, {"a=b", 1}, {"k", "x=y"}}) {
    ScalarDictionary d;
    d.setValue(key, value);
    EXPECT_FALSE(SimpleDictionaryPersist().saveDictionary(file, d)) << value.toText();
    EXPECT_EQ(read(file), "old=1\n");
  }
}

TEST_F(DictionaryFiles, XMLForm) {
  ScalarDictionary d;
  d.setValue("level", 3);
  d.setValue("title", "  a   spaced \t text ");
  d.setValue("nothing", "");
  d.setValue("ns:key", false);
  XMLDictionaryPersist xml;
  ASSERT_TRUE(xml.saveDictionary(path("d.xml"), d));
  EXPECT_EQ(read(path("d.xml")),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<dictionary>\n    <level>3</level>\n"
            "    <title>  a   spaced \t text </title>\n    <nothing/>\n    <ns:key>false</ns:key>\n</dictionary>");
  const auto back = xml.loadDictionary(path("d.xml"));
  ASSERT_TRUE(back);
  // Four values were saved and three come back: the empty one is written as <nothing/>, and an
  // element without text gives no entry.
  EXPECT_EQ(back->getValuesCount(), 3u);
  EXPECT_EQ(back->getValue("level"), Scalar(3));
  // The file holds the spaces and the tab as given; loading trims the ends and turns each inner
  // run of whitespace into one space.
  EXPECT_EQ(back->getValue("title"), Scalar("a spaced text"));
  EXPECT_EQ(back->getValue("ns:key"), Scalar(false));

  ASSERT_TRUE(xml.saveDictionary(path("empty.xml"), ScalarDictionary()));
  EXPECT_EQ(read(path("empty.xml")), "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n<dictionary/>");
}

TEST_F(DictionaryFiles, XMLFormFailuresPrintTheirLine) {
  ScalarDictionary bad;
  // Keys become element names, and a name with a space is not valid XML, so this save fails and
  // leaves no file. The second save fails because its folder does not exist.
  bad.setValue("two words", 1);
  ScopedConsoleCapture console;
  EXPECT_FALSE(XMLDictionaryPersist().saveDictionary(path("d.xml"), bad));
  ScalarDictionary good;
  good.setValue("k", 1);
  EXPECT_FALSE(XMLDictionaryPersist().saveDictionary(path("no-dir/d.xml"), good));
  EXPECT_EQ(console.lines(),
            (std::vector<std::string>{"ERROR when saving XML dictionary file: " + path("d.xml").string(),
                                      "ERROR when saving XML dictionary file: " + path("no-dir/d.xml").string()}));
  EXPECT_FALSE(fs::exists(path("d.xml")));
}

TEST_F(DictionaryFiles, MissingAndMalformedFiles) {
  EXPECT_FALSE(SimpleDictionaryPersist().loadDictionary(path("missing")));
  EXPECT_FALSE(XMLDictionaryPersist().loadDictionary(path("missing")));
  // A missing file is an empty result, but a file that exists with mismatched tags throws, so
  // callers have to handle both.
  std::ofstream(path("bad.xml")) << "<dictionary><a>1</b></dictionary>";
  EXPECT_THROW(XMLDictionaryPersist().loadDictionary(path("bad.xml")), XMLParseError);
}

}  // namespace
}  // namespace vandrel
