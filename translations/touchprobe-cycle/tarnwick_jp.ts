<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>%1マクロ呼び出し
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>測定の</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>ワーク座標設定の</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>結果:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>このタスクにはマクロ呼び出しがありません。</translation>
        </message>
    </context>
</TS>
