<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>制御装置の選択</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>制御装置を選択してください:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>制御装置</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





機械リストは空です!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
メーカー: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
設置場所: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>名前: %1 
制御装置: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>機械を削除</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation>元に戻すとキャンセルします</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing:
Please enter something
into the 'Name' field</source>
        <translation>入力がありません:
「名前」欄に
何か入力してください</translation>
    </message>
    <message>
        <source>Entry missing:
Please choose a control
from the box</source>
        <translation>入力がありません:
リストから制御装置を
選択してください</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>機械を保存しました</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>機械を更新しました</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>エラー:
機械を更新できませんでした</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>エラー:
機械を保存できませんでした</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>機械データを入力してください:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>機械データ</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>名前*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>設置場所</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>制御装置*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>機械の種類を選択</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>制御装置を選択</translation>
    </message>
</context>
</TS>
