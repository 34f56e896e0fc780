<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
