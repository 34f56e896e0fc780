<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>SaveService</name>
    <message>
        <source>没有可保存的图片</source>
        <translation>沒有可儲存的圖片</translation>
    </message>
    <message>
        <source>未指定保存目录</source>
        <translation>未指定儲存資料夾</translation>
    </message>
    <message>
        <source>无法创建目录：%1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>写入文件失败：%1</source>
        <translation>寫入檔案失敗：%1</translation>
    </message>
</context>
</TS>
