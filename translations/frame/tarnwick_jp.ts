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
        <translation type="vanished">元に戻すとキャンセルします</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>できません!</translation>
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
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>設定で標準の制御装置が選択されていません!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>データベースへの保存エラー</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>データベースからの削除エラー</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>お気に入り %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>インチで保存</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>mmで保存</translation>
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
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">入力が正しくありません:
コーナー半径は
半径より大きくできません</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>工具データを入力してください:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>入力がありません: 「名前」欄に何か入力してください</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>入力がありません: リストから制御装置を選択してください</translation>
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
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> オプション: 工具補正番号</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>長さ補正番号: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>径補正番号: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>HまたはDを入力してください</translation>
    </message>
</context>
</TS>
