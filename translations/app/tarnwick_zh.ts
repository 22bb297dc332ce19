<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>钻头</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>丝锥</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>阶梯钻</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>立铣刀</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>球头铣刀</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>圆鼻铣刀</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>面铣刀 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>雕刻铣刀</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ（类型 0）</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ（类型 1）</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H**（类型 2）</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TC 参考测量</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TC 比较测量</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>初始测量</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>初始测量 L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>初始测量 R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>初始测量 L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>磨损测量</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>磨损测量 L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>磨损测量 R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>磨损测量 L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>断刀检测</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>断刀检测 L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>断刀检测 L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>单点</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>2 轴角点</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>3 轴角点</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>内径</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>内径 3 个测量点</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>有障碍物的内径</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>外径</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>外径 3 个测量点</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>内宽 </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>有障碍物的内宽</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>外宽</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>X 轴和 Y 轴校准</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Z 轴校准</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>保护移动</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>部件有无检查</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>校准值 X 轴</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>校准值 Y 轴</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>偏心 X 轴</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>偏心 Y 轴</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>校准值 Z 轴</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>边缘在当前工件坐标系中的 X 位置</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>中心点在当前工件坐标系中的 X 位置</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>边缘在当前工件坐标系中的 Y 位置</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>中心点在当前工件坐标系中的 Y 位置</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>边缘在当前工件坐标系中的 Z 位置</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>中心点在当前工件坐标系中的 Z 位置</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>X 方向上与传递位置或设定值（参数 I）的偏差</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Y 方向上与传递位置或设定值（参数 J）的偏差</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Z 方向上与传递位置或设定值（参数 K）的偏差</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>孔的直径</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>轴的直径</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>内宽</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>与设定宽度的偏差</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>与设定直径的偏差</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>部件存在</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>部件不存在</translation>
    </message>
</context>
</TS>
