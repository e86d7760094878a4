/*
 * Feeds documents to XmlReader and checks what it accepts, how it walks the elements and where it
 * looks for entities. The constructor already parses and validates, so a refused document shows up
 * as a ParseException from there. readPackage() fixes the expected root and document type,
 * whatever the document itself declares.
 */
#include "io/xml/XmlReader.h"

#include "support/Support.h"

namespace vendrel::io {
namespace {

using namespace test;

XmlReader readPackage(const QByteArray& document)
{
    return {document, DefaultConfigJRCResolver(), "package", "", "config.dtd"};
}

TEST(XmlReaderTest, ValidatesAgainstItsOwnTypeWhateverTheDocumentDeclares)
{
    // The declared type cannot be loaded and names another root, but its entity me is still
    // resolved. PACKAGE in capitals passes as the root.
    XmlReader reader =
        readPackage(R"(<!DOCTYPE other SYSTEM "http://127.0.0.1:1/other.dtd" [<!ENTITY me "Ana">]>
        <PACKAGE><Summary><TXT name="Author:" content=" &me; &lt;&quot;"/></Summary><format/></PACKAGE>)");
    EXPECT_EQ(reader.size(), 2);
    EXPECT_THROW(reader.visit(2), base::IndexOutOfBoundsException);
    reader.visit(0);
    // Goes down into the element chosen by visit(). Names then refer to Summary and attributes to
    // its child TXT, which has no children for the second travel() below.
    reader.travel();
    EXPECT_EQ(reader.getRootName(), "Summary");
    EXPECT_EQ(reader.getAttribute(u"content"), " Ana <\"");
    EXPECT_THROW(reader.travel(), base::IndexOutOfBoundsException);
}

TEST(XmlReaderTest, RefusesInvalidAndHostileDocuments)
{
    const Folder folder;
    // Both files would supply the entity e as an allowed element, so the two documents can only
    // fail if the files are not used.
    const QByteArray local = folder.write("local.xml", "<format/>").toUtf8();
    const QByteArray localType = folder.write("local.dtd", "<!ENTITY e '<format/>'>").toUtf8();
    QByteArray laughs = "<!ENTITY e0 'ha'>";
    // Each entity repeats the one before it ten times, so e11 would grow to 10^11 copies of "ha".
    for (int i = 1; i < 12; ++i)
        laughs += "<!ENTITY e" + QByteArray::number(i) + " '"
            + ("&e" + QByteArray::number(i - 1) + ';').repeated(10) + "'>";
    const auto withType = [](const QByteArray& declarations, const QByteArray& body) -> QByteArray {
        return "<!DOCTYPE package [" + declarations + "]><package>" + body + "</package>";
    };

    // Some cases differ in one point only. The 5000 references yield just as many spaces, so it is
    // their number and not the size of the text that must be limited. The default attribute brings
    // in its entity without any reference in the body.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"not well-formed", "<package>"},
        {"other root", "<theme_config_info/>"},
        {"unknown element", "<package><other/></package>"},
        {"unknown attribute", "<package other='1'/>"},
        {"own type admits more", withType("<!ELEMENT other EMPTY>", "<other/>")},
        {"external entity", withType("<!ENTITY e SYSTEM '" + local + "'>", "&e;")},
        {"external parameter entity", withType("<!ENTITY % p SYSTEM '" + localType + "'>%p;", "&e;")},
        {"entity bomb", withType(laughs, "&e11;")},
        {"entity bomb in a default", withType(laughs + "<!ATTLIST package a CDATA '&e11;'>", "")},
        {"many expansions", withType("<!ENTITY e ' '>", QByteArray("&e;").repeated(5000))},
        {"deep nesting", QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(failureOf<base::ParseException>([&] { readPackage(c.second); }),
                    HasText("Error initializing XML parser because "))
            << c.first;
    }
}

TEST(XmlReaderTest, TakesEntitiesFromTheReferenceFolderOnly)
{
    const Folder folder;
    folder.write("vendrel/reference/part.xml", " shared");
    const ScopedInstallation installation(folder.path());

    // Only the file name part.xml of the address is used, and it is looked up in the reference
    // folder of the installation set above.
    XmlHasherByName hasher(
        XmlReader("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/part.xml'>]><a><b>first</b><b>&e;</b></a>"));
    // Of two elements with the same name the later one wins.
    EXPECT_EQ(hasher.getText("b"), " shared");
    EXPECT_EQ(failureOf([&] { hasher.visit("c"); }), "Atribute [c] not found.");
    EXPECT_THROW(readPackage("<package/>"), base::ParseException) << "config.dtd is missing";
}

} // namespace
} // namespace vendrel::io
