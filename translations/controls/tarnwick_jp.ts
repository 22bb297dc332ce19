<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>正の数のみ入力できます</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>マイナス記号は先頭にのみ入力できます</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>数字と小数点1つのみ入力できます</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>小数点は1つのみです</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>小数点の前は最大4桁です</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>小数点の後は最大%1桁です</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>整数のみ入力できます</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>数字のみ入力できます</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>1から%1までの数のみ入力できます</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>最大%1桁です</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>入力必須です</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>数値が不完全です</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>0より大きい値を入力してください</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>半径以下の値を入力してください</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>負の数を入力してください</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>データベースは別のプログラムによってロックされています</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>データベースを開けません</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>元に戻すとキャンセルします</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>データベースからの削除エラー</translation>
    </message>
</context>
</TS>
