<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>Kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>Kein Speicherordner angegeben</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
</TS>
