/*
 * Packs a guide as a SCORM 1.2 course: the pictures, one HTML page and the manifest from which an
 * LMS finds them. writeScorm adds the images first, then the page and then the manifest, because
 * the manifest lists the files recorded up to that point. The page carries kLmsScript, which
 * reports progress through the LMS API and does nothing visible when no API is found. Image names
 * are built both when a file is packed and when the page links to it, and the two have to agree.
 */
#include "steps/exportfiles.h"
#include "steps/stepdocexporter.h"
#include "zip/zipwriter.h"

#include <QUuid>

namespace dravik::steps {

namespace {

// Finds the LMS API up the frame chain (or from the opener), marks the lesson incomplete on a
// first attempt and completed once the end of the guide has been seen.
const char kLmsScript[] =
    "<script>\n"
    "(function(){\n"
    "  function findAPI(w){var n=0;while(w&&!w.API&&w.parent&&w.parent!==w&&n++<500)"
    "{w=w.parent;}return w&&w.API?w.API:null;}\n"
    "  var api=findAPI(window)||(window.opener?findAPI(window.opener):null);\n"
    "  var done=false;\n"
    "  function call(n,a){try{return api&&api[n]?api[n].apply(api,a):null;}catch(e)"
    "{return null;}}\n"
    "  if(api){\n"
    "    call('LMSInitialize',['']);\n"
    "    var st=call('LMSGetValue',['cmi.core.lesson_status']);\n"
    "    if(!st||st==='not attempted'){call('LMSSetValue',['cmi.core.lesson_status',"
    "'incomplete']);call('LMSCommit',['']);}\n"
    "    done=st==='completed'||st==='passed';\n"
    "  }\n"
    "  function complete(){\n"
    "    if(done)return;done=true;\n"
    "    call('LMSSetValue',['cmi.core.lesson_status','completed']);call('LMSCommit',['']);\n"
    "  }\n"
    "  var end=document.getElementById('guide-end');\n"
    "  if('IntersectionObserver' in window&&end){\n"
    "    new IntersectionObserver(function(es){es.forEach(function(e){if(e.isIntersecting)"
    "complete();});}).observe(end);\n"
    "  }else{\n"
    "    window.addEventListener('scroll',function(){\n"
    "      if(window.innerHeight+window.scrollY>=document.body.scrollHeight-8)complete();\n"
    "    });\n"
    "  }\n"
    "  window.addEventListener('unload',function(){if(api){call('LMSCommit',['']);"
    "call('LMSFinish',['']);}});\n"
    "})();\n"
    "</script>\n";

// files has to include index.html, which the resource names as its start page. The new UUID gives
// each export its own identifier, even for the same guide. Identifier and title go in through one
// arg() call, so a "%1" in the title stays as typed.
QString manifest(const QString& title, const QStringList& files)
{
  const QString t = StepDocExporter::xmlEscape(title);
  QString xml =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<manifest identifier=\"dravik-guide-%1\" version=\"1\" "
          "xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" "
          "xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
          "xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 "
          "imscp_rootv1p1p2.xsd "
          "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
          "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">\n"
          "  <metadata><schema>ADL SCORM</schema><schemaversion>1.2</schemaversion></metadata>\n"
          "  <organizations default=\"org1\">\n"
          "    <organization identifier=\"org1\"><title>%2</title>\n"
          "      <item identifier=\"item1\" identifierref=\"res1\" "
          "isvisible=\"true\"><title>%2</title>"
          "</item>\n"
          "    </organization>\n"
          "  </organizations>\n"
          "  <resources>\n"
          "    <resource identifier=\"res1\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
          "href=\"index.html\">\n")
          .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), t);
  for (const QString& file : files)
    xml += QStringLiteral("      <file href=\"%1\"/>\n").arg(StepDocExporter::xmlEscape(file));
  xml += QStringLiteral("    </resource>\n  </resources>\n</manifest>\n");
  return xml;
}

}  // namespace

bool StepDocExporter::writeScorm(const QString& path, const QString& title, const Items& items,
                                 QString* error, const ExportOptions& options)
{
  return exportfiles::writeZip(path, error, [&](zip::ZipWriter& zip) {
    QStringList files;
    // Records a name only after the zip has accepted it, so the manifest lists just what was
    // packed.
    auto add = [&](const QString& name, const QByteArray& data) {
      if (!zip.addData(name, data)) return false;
      files.append(name);
      return true;
    };
    for (const ExportItem& item : items) {
      // Callouts get a null image here and are skipped like steps without a picture.
      const QImage image = item.callout == 0 ? item.picture() : QImage();
      if (image.isNull()) continue;
      if (!add(QStringLiteral("images/") + imageFileName(item), pngBytes(image, 1600)))
        return false;
    }
    if (options.cover && !options.logo.isNull() &&
        !add(QStringLiteral("images/logo.png"), pngBytes(options.logo, 600)))
      return false;
    // Gives the page its image links, relative to index.html. A negative index stands for the
    // logo. The strings must equal the names passed to add() above.
    const ImageSource packaged = [](int index, const ExportItem& item) {
      return index < 0 ? QStringLiteral("images/logo.png")
                       : QStringLiteral("images/") + imageFileName(item);
    };
    // The script marks the lesson completed once, when the element guide-end comes into view.
    // Without that element or without IntersectionObserver, it waits for scrolling to within 8
    // pixels of the bottom.
    const QString page =
        writeHtml(title, items, options, packaged, QString(), QString::fromUtf8(kLmsScript));
    // The order matters: add() puts index.html into files, and && calls manifest() only after
    // that. The manifest bypasses add() and so doesn't list itself.
    return add(QStringLiteral("index.html"), page.toUtf8()) &&
           zip.addData(QStringLiteral("imsmanifest.xml"), manifest(title, files).toUtf8());
  });
}

}  // namespace dravik::steps
