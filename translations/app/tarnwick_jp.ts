<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>タップ</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>段付きドリル</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>エンドミル</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>ボールエンドミル</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>ラジアスエンドミル</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>正面フライス 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>彫刻カッター</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (タイプ 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (タイプ 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (タイプ 2)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 基準測定</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 比較測定</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>初期測定</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>初期測定 L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>初期測定 R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>初期測定 L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>摩耗測定</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>摩耗測定 L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>摩耗測定 R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>摩耗測定 L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>折損検出</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>折損検出 L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>折損検出 L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>単一点</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2 軸のコーナー</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3 軸のコーナー</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>内径</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>内径 3 測定点</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>障害物のある内径</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>外径</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>外径 3 測定点</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>内幅 </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>障害物のある内幅</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>外幅</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X 軸と Y 軸の校正</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z 軸の校正</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>保護移動</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>部品の有無の確認</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>校正値 X 軸</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>校正値 Y 軸</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>偏心 X 軸</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>偏心 Y 軸</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>校正値 Z 軸</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>有効なワーク座標系におけるエッジの X 位置</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>有効なワーク座標系における中心点の X 位置</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>有効なワーク座標系におけるエッジの Y 位置</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>有効なワーク座標系における中心点の Y 位置</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>有効なワーク座標系におけるエッジの Z 位置</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>有効なワーク座標系における中心点の Z 位置</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>X における転送位置または設定値 (パラメータ I) からの偏差</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Y における転送位置または設定値 (パラメータ J) からの偏差</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Z における転送位置または設定値 (パラメータ K) からの偏差</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>穴の直径</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>軸の直径</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>内幅</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>設定幅からの偏差</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>設定直径からの偏差</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>部品あり</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>部品なし</translation>
    </message>
</context>
</TS>
