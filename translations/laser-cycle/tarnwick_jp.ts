<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>マクロ呼び出し: 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>マクロ呼び出し: 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>'長さ補正番号' 欄に正しい値を入力してください</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>マクロ呼び出し</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>お気に入りを削除しました</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>お気に入りを保存しました</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>先に制御装置を選択してください!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>この工具のマクロ呼び出しはありません。</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>クリップボードにコピーしました</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>名前を入力:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>データベースにエントリーがあります。</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>任意で工具補正番号を入力できます:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>工具補正番号を入力してください:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>工具補正番号:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>長さ補正番号:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>径補正番号:</translation>
        </message>
    </context>
</TS>
