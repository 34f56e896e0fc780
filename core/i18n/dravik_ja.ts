<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>保存する画像がありません</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>保存先フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>フォルダーを作成できません：%1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>ファイルの書き込みに失敗しました：%1</translation>
    </message>
</context>
</TS>
