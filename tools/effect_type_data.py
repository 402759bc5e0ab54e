"""The effect type data: per effect block family its categories, its types with their bank
numbers, categories and preset names, and the named parameter slots of every type. Read by
gen_effect_tables.py."""

# family: categories as (name, short name, first type); types as (name, bank MSB, bank LSB,
# category, preset names).
FAMILIES = {
    'reverb': {
        "categories": [
            ('---', '---', 0),
            ('Reverb', 'Rev', 1),
        ],
        "types": [
            ('No Effect', 0, 0, 0, ['No Template']),
            ('ORB-7 Hall', 1, 0, 1, ['Basic', 'Small Hall', 'Clean', 'Church', 'Bright Hall']),
            ('K5 Hall', 1, 1, 1, ['Basic', 'Big Hall', 'Backstage', 'Ballad', 'Light']),
            ('TQF Hall', 1, 2, 1, ['Basic', 'Big Hall', 'Backstage', 'Light', 'Gymnasium']),
            ('ORB-7 Room', 1, 16, 1, ['Basic', 'Basement', 'Garage', 'Bedroom']),
            ('K5 Room', 1, 17, 1, ['Basic', 'Open', 'Wide', 'Tight']),
            ('TQF Room', 1, 18, 1, ['Basic', 'Open', 'Wide', 'Tight']),
            ('K5 Plate', 1, 32, 1, [
                'Basic', 'Bright Vocal', 'Smooth Vocal', 'Short Bright', 'Metal Splash'
            ]),
            ('TQF Stage', 1, 48, 1, ['Basic', 'Small', 'Big']),
            ('Space Simulator', 1, 64, 1, [
                'Tunnel', 'Basement', 'Canyon', 'White Room', 'Small Room', 'Live Room', '3 Walls'
            ]),
        ],
    },
    'chorus': {
        "categories": [
            ('---', '---', 0),
            ('Reverb', 'Rev', 1),
            ('Delay', 'Dly', 4),
            ('Chorus', 'Cho', 11),
            ('Flanger', 'Flg', 16),
            ('Phaser', 'Pha', 19),
            ('Misc', 'Msc', 22),
        ],
        "types": [
            ('No Effect', 0, 0, 0, ['No Template']),
            ('TQF Hall', 1, 2, 1, ['Basic', 'Big Hall', 'Backstage', 'Light', 'Gymnasium']),
            ('TQF Room', 1, 18, 1, ['Basic', 'Open', 'Wide', 'Tight']),
            ('TQF Stage', 1, 48, 1, ['Basic', 'Small', 'Big']),
            ('Cross Delay', 2, 0, 2, ['Basic', 'Short', 'Long', 'Very Long']),
            ('Tempo Cross Delay', 2, 16, 2, [
                '4beat Echo', 'Dotted 8th Echo', '8beat Echo', 'Triplet Echo', '2beat Echo'
            ]),
            ('Tempo Delay Mono', 2, 32, 2, [
                '4beat Echo', 'Mono Out 4beat', 'Dotted 8th Echo', '8beat Echo', 'Mono Out Dot8',
                'Mono Out 8beat', 'Triplet Echo', 'Triplet Mono', 'Analog Delay'
            ]),
            ('Tempo Delay Stereo', 2, 40, 2, [
                '4beat Echo', 'Dotted 8th Echo', '8beat Echo', 'Triplet Echo'
            ]),
            ('Delay LR', 2, 64, 2, [
                'Basic', 'Mono', 'Doubling', 'Short', 'Fast', 'Long', 'Very Long', 'Analog Delay',
                'Ping Pong', 'Bounce'
            ]),
            ('Delay LCR', 2, 80, 2, ['Bounce', 'Analog Delay']),
            ('Delay LR Stereo', 2, 72, 2, [
                'Basic', 'Doubling', 'Short', 'Fast', 'Long', 'Very Long', 'Analog Delay'
            ]),
            ('G Chorus', 3, 0, 3, ['Basic', 'Fast', 'Deep', 'Mist', 'Bright']),
            ('2 Modulator', 3, 16, 3, [
                'Basic', 'Fast', 'Deep', 'Mist', 'Multi', 'Panning Mod', 'Vibrator', 'Wonder',
                'Shimmer'
            ]),
            ('TQF Chorus', 3, 32, 3, ['Basic', 'Fast', 'Deep', 'Slow', 'Flangy']),
            ('Symphonic', 3, 48, 3, ['Basic', 'Fast', 'Deep', 'Slow', 'Analog']),
            ('Ensemble Detune', 3, 64, 3, ['Basic', 'Soft Wide', 'Deep Wide', 'Stereo Sim']),
            ('ZLM Flanger', 4, 0, 4, ['Basic', 'Deep Mod1', 'Deep Mod2', 'Mad Mod']),
            ('Classic Flanger', 4, 16, 4, ['Basic', 'Flange Chorus', 'Psychedelic', 'Jet']),
            ('Tempo Flanger', 4, 32, 4, [
                'Deep Mod', 'Flange Chorus', 'Metallic', 'Psychedelic', 'Jet'
            ]),
            ('ZLM Phaser Mono', 5, 0, 5, [
                'E Piano', 'Orange90', 'Two Phase', 'Deep Six', 'Deep Eight', 'Lite Eight',
                'Deep Sweeper', 'Orange100', 'Red Twelve', 'Blue Sixteen', 'Clavi1', 'Clavi2',
                'E.Guitar1', 'E.Guitar2', 'E.Guitar3', 'Vibrato1', 'Vibrato2', 'Vibrato3',
                'Ambience1', 'Ambience2'
            ]),
            ('ZLM Phaser Stereo', 5, 16, 5, [
                'Deep Sweeper', 'E.Piano1', 'E.Piano2', 'Clavi1', 'Clavi2', 'E.Guitar1',
                'E.Guitar2', 'E.Guitar3', 'Deep Six', 'Deep Eight', 'Vibrato1', 'Vibrato2',
                'Vibrato3', 'Ambience1', 'Ambience2'
            ]),
            ('Tempo Phaser', 5, 32, 5, ['Basic', 'Deep Phase']),
            ('Early Reflection', 13, 80, 6, ['Close', 'Far', 'Reverse', 'Gate', '70s Gate']),
        ],
    },
    'insertion': {
        "categories": [
            ('---', '---', 0),
            ('Reverb', 'Rev', 1),
            ('Delay', 'Dly', 4),
            ('Chorus', 'Cho', 12),
            ('Flanger', 'Flg', 17),
            ('Phaser', 'Pha', 21),
            ('Trem&Rotary', 'T&R', 25),
            ('Distortion', 'Dst', 28),
            ('Compressor', 'Cmp', 32),
            ('Wah', 'Wah', 35),
            ('Lo-Fi', 'L-F', 38),
            ('Tech', 'Tec', 41),
            ('Misc', 'Msc', 48),
        ],
        "types": [
            ('Thru', 0, 0, 0, ['No Template']),
            ('TQF Hall', 1, 2, 1, ['Basic', 'Big Hall', 'Backstage', 'Light', 'Gymnasium']),
            ('TQF Room', 1, 18, 1, ['Basic', 'Open', 'Wide', 'Tight']),
            ('TQF Stage', 1, 48, 1, ['Basic', 'Small', 'Big']),
            ('Cross Delay', 2, 0, 2, ['Basic', 'Short', 'Long', 'Very Long']),
            ('Tempo Cross Delay', 2, 16, 2, [
                '4beat Echo', 'Dotted 8th Echo', '8beat Echo', 'Triplet Echo', '2beat Echo'
            ]),
            ('Tempo Delay Mono', 2, 32, 2, [
                '4beat Echo', 'Mono Out 4beat', 'Dotted 8th Echo', '8beat Echo', 'Mono Out Dot8',
                'Mono Out 8beat', 'Triplet Echo', 'Triplet Mono', 'Analog Delay'
            ]),
            ('Tempo Delay Stereo', 2, 40, 2, [
                '4beat Echo', 'Dotted 8th Echo', '8beat Echo', 'Triplet Echo'
            ]),
            ('Control Delay', 2, 48, 2, ['Basic']),
            ('Delay LR', 2, 64, 2, [
                'Basic', 'Mono', 'Doubling', 'Short', 'Fast', 'Long', 'Very Long', 'Analog Delay',
                'Ping Pong', 'Bounce'
            ]),
            ('Delay LCR', 2, 80, 2, ['Bounce', 'Analog Delay']),
            ('Delay LR Stereo', 2, 72, 2, [
                'Basic', 'Doubling', 'Short', 'Fast', 'Long', 'Very Long', 'Analog Delay'
            ]),
            ('G Chorus', 3, 0, 3, ['Basic', 'Fast', 'Deep', 'Mist', 'Bright']),
            ('2 Modulator', 3, 16, 3, [
                'Basic', 'Fast', 'Deep', 'Mist', 'Multi', 'Panning Mod', 'Vibrator', 'Wonder',
                'Shimmer'
            ]),
            ('TQF Chorus', 3, 32, 3, ['Basic', 'Fast', 'Deep', 'Slow', 'Flangy']),
            ('Symphonic', 3, 48, 3, ['Basic', 'Fast', 'Deep', 'Slow', 'Analog']),
            ('Ensemble Detune', 3, 64, 3, ['Basic', 'Soft Wide', 'Deep Wide', 'Stereo Sim']),
            ('ZLM Flanger', 4, 0, 4, ['Basic', 'Deep Mod1', 'Deep Mod2', 'Mad Mod']),
            ('Classic Flanger', 4, 16, 4, ['Basic', 'Flange Chorus', 'Psychedelic', 'Jet']),
            ('Tempo Flanger', 4, 32, 4, [
                'Deep Mod', 'Flange Chorus', 'Metallic', 'Psychedelic', 'Jet'
            ]),
            ('Dynamic Flanger', 4, 48, 4, ['Follow', 'Reverse', 'Distorted', 'Sync']),
            ('ZLM Phaser Mono', 5, 0, 5, [
                'E Piano', 'Orange90', 'Two Phase', 'Deep Six', 'Deep Eight', 'Lite Eight',
                'Deep Sweeper', 'Orange100', 'Red Twelve', 'Blue Sixteen', 'Clavi1', 'Clavi2',
                'E.Guitar1', 'E.Guitar2', 'E.Guitar3', 'Vibrato1', 'Vibrato2', 'Vibrato3',
                'Ambience1', 'Ambience2'
            ]),
            ('ZLM Phaser Stereo', 5, 16, 5, [
                'Deep Sweeper', 'E.Piano1', 'E.Piano2', 'Clavi1', 'Clavi2', 'E.Guitar1',
                'E.Guitar2', 'E.Guitar3', 'Deep Six', 'Deep Eight', 'Vibrato1', 'Vibrato2',
                'Vibrato3', 'Ambience1', 'Ambience2'
            ]),
            ('Tempo Phaser', 5, 32, 5, ['Basic', 'Deep Phase']),
            ('Dynamic Phaser', 5, 48, 5, ['Follow', 'Reverse', 'Light']),
            ('Auto Pan', 6, 0, 6, ['E Piano', 'Smooth', 'Oval', 'Right Turn', 'Super Slow']),
            ('Tremolo', 6, 16, 6, [
                'Fast', 'Slow', 'Super Fast', 'Stereo Vibrato', 'Spring', 'Relax'
            ]),
            ('Rotary Speaker', 6, 32, 6, [
                'Basic', 'Horn Mic', 'Light', 'Heavy Rotor', 'Fast First'
            ]),
            ('AMP Simulator 1', 7, 0, 7, [
                'Stack1', 'Stack2', 'Twin Boost', 'Old Amp', 'Transistor', 'Modern', 'US-Clean',
                'J-Clean', 'Fuzz', 'Small Blues', 'Buzzy Bottom', 'Beat Crunch', 'Beat Drive'
            ]),
            ('AMP Simulator 2', 7, 16, 7, [
                'Stack1', 'Stack2', 'Combo', 'Crunch', 'Hi Gain', 'British', 'Tube Drive',
                'Tube Clean'
            ]),
            ('Comp Distortion', 7, 32, 7, [
                'Basic', 'Booster', 'School Boy', 'Detroit', 'Long Lead', '80s Clean'
            ]),
            ('Comp Distortion Delay', 7, 48, 7, [
                'Hard1', 'Hard2', 'Grunge', 'Voodoo', 'Texas', 'Rockabilly', 'LA Session',
                'Thin Techno'
            ]),
            ('ZLM Compressor 418', 8, 0, 8, [
                'Basic', 'Comp Sustainer', '60sDrumKit', 'Natural Kick', 'Old Piano',
                'Valve Tone Bass', 'Hard Basic', 'Fast Atk + Boost', 'Soft Atk + Boost',
                'Attack & Tight', 'Hard Atk + Boost', 'Vocal Comp 117x', 'Unplugged', 'Attack Comp',
                'Punchy Master', 'Pinched'
            ]),
            ('Classic Compressor', 8, 16, 8, [
                'Basic', 'Attack', 'For Vintage Keys', 'Pack Comp', 'Gate', 'Tight Pop Rhythm',
                'Cutting Comp', 'Basic Bass', 'Old Record Piano'
            ]),
            ('Multi Band Comp', 8, 32, 8, [
                'Basic', 'Maximizer', 'Wild', 'Attacky', 'Hard', 'Hip Club', 'Slap Bass(ch)'
            ]),
            ('ZLM Auto Wah', 10, 0, 9, ['Low', 'High', 'For Bass']),
            ('ZLM Touch Wah', 10, 16, 9, ['Follow', 'Hi Q', 'For Bass', 'Reverse']),
            ('ZLM Pedal Wah', 10, 32, 9, ['Low', 'High']),
            ('Lo-Fi', 11, 0, 10, ['Lo-Fi', 'Old Phone', 'Overload', 'Max Lo-Fi']),
            ('Noisy', 11, 16, 10, ['Noisy', 'Tremolo Noise', 'Fuzz Noise']),
            ('Digital Turntable', 11, 32, 10, ['Old Record1', 'Old Record2', 'Short Wave Radio']),
            ('Ring Modulator', 12, 0, 11, ['Basic', 'Slow', 'Tremolo', 'Crazy']),
            ('Dynamic Ring Modulator', 12, 16, 11, ['Basic', 'Metallic', 'Sputter', 'Sharp Edge']),
            ('Dynamic Filter', 12, 32, 11, ['Basic', 'HiPass', 'LoPass', 'Squish']),
            ('Auto Synth', 12, 48, 11, ['Echo', 'Space Walking', 'Roboto Delay']),
            ('Isolator', 12, 64, 11, ['Mid Only', 'Near', 'Flat']),
            ('Slice', 12, 80, 11, ['Slice Beat', '8th Pan', '16th Mute', 'Rock']),
            ('Tech Modulation', 12, 96, 11, [
                'Star Train', 'Numerator', 'Active Dist', 'Astonish', 'Drift Armor'
            ]),
            ('ZLM EQ 733', 13, 0, 12, ['Flat', 'Radio Speaker', 'Dance Bd & Sn']),
            ('Harmonic Enhancer', 13, 16, 12, ['Edge', 'Hi Edge', 'Mid Edge']),
            ('Talking Modulator', 13, 32, 12, ['Basic']),
            ('Damper Resonance', 13, 48, 12, ['Basic']),
            ('Pitch Change', 13, 64, 12, [
                'Detune', 'Oct Echo', 'Octaver', 'Plus 4th', 'Minus 4th', 'Oval', 'Step Up',
                'Step Down'
            ]),
            ('Early Reflection', 13, 80, 12, ['Close', 'Far', 'Reverse', 'Gate', '70s Gate']),
        ],
    },
    'master': {
        "categories": [
            ('Delay', 'Dly', 0),
            ('Distortion', 'Dst', 1),
            ('Compressor', 'Cmp', 2),
            ('Lo-Fi', 'L-F', 4),
            ('Tech', 'Tec', 5),
        ],
        "types": [
            ('Delay LR Stereo', 2, 72, 0, [
                'Basic', 'Doubling', 'Short', 'Fast', 'Long', 'Very Long', 'Analog Delay'
            ]),
            ('Comp Distortion Delay', 7, 48, 1, [
                'Hard1', 'Hard2', 'Grunge', 'Voodoo', 'Texas', 'Rockabilly', 'LA Session',
                'Thin Techno'
            ]),
            ('ZLM Compressor 418', 8, 0, 2, [
                'Basic', 'Comp Sustainer', '60sDrumKit', 'Natural Kick', 'Old Piano',
                'Valve Tone Bass', 'Hard Basic', 'Fast Atk + Boost', 'Soft Atk + Boost',
                'Attack & Tight', 'Hard Atk + Boost', 'Vocal Comp 117x', 'Unplugged', 'Attack Comp',
                'Punchy Master', 'Pinched'
            ]),
            ('Multi Band Comp', 8, 32, 2, [
                'Basic', 'Maximizer', 'Wild', 'Attacky', 'Hard', 'Hip Club', 'Slap Bass(ch)'
            ]),
            ('Lo-Fi', 11, 0, 3, ['Lo-Fi', 'Old Phone', 'Overload', 'Max Lo-Fi']),
            ('Ring Modulator', 12, 0, 4, ['Basic', 'Slow', 'Tremolo', 'Crazy']),
            ('Dynamic Filter', 12, 32, 4, ['Basic', 'HiPass', 'LoPass', 'Squish']),
            ('Isolator', 12, 64, 4, ['Mid Only', 'Near', 'Flat']),
            ('Slice', 12, 80, 4, ['Slice Beat', '8th Pan', '16th Mute', 'Rock']),
        ],
    },
    'insertionL': {
        "categories": [
            ('---', '---', 0),
            ('Misc', 'Msc', 1),
        ],
        "types": [
            ('Thru', 0, 0, 0, ['---']),
            ('Vocoder', 13, 96, 1, ['Basic']),
        ],
    },
}

# family: per type (in type order) its named slots as {slot: parameter name}; slots not named
# are empty. Chorus and master types take the insertion type of the same name (see the generator).
PARAMS = {
    'insertion': [
        ('Thru', {}),
        ('TQF Hall', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            10: 'Dry/Wet Balance', 11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance',
            14: 'Feedback High Damp', 15: 'Feedback Level'
        }),
        ('TQF Room', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            10: 'Dry/Wet Balance', 11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance',
            14: 'Feedback High Damp', 15: 'Feedback Level'
        }),
        ('TQF Stage', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            10: 'Dry/Wet Balance', 11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance',
            14: 'Feedback High Damp', 15: 'Feedback Level'
        }),
        ('Cross Delay', {
            1: 'Delay Time L>R', 2: 'Delay Time R>L', 3: 'Feedback Level', 4: 'Input Select',
            5: 'Feedback High Damp', 10: 'Dry/Wet Balance', 13: 'EQ Low Frequency',
            14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Tempo Cross Delay', {
            1: 'Delay Time L>R', 2: 'Delay Time R>L', 3: 'Feedback Level', 4: 'Input Select',
            5: 'Feedback High Damp', 6: 'Lag', 10: 'Dry/Wet Balance', 13: 'EQ Low Frequency',
            14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Tempo Delay Mono', {
            1: 'Delay Time', 2: 'Feedback Level', 3: 'Feedback High Damp', 4: 'L/R Diffusion',
            5: 'Lag', 10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Tempo Delay Stereo', {
            1: 'Delay Time', 2: 'Feedback Level', 3: 'Feedback High Damp', 4: 'L/R Diffusion',
            5: 'Lag', 10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Control Delay', {
            1: 'Delay Time', 2: 'Transition Rate', 3: 'Feedback Level', 4: 'Feedback High Damp',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            10: 'Dry/Wet Balance', 11: 'Control Type'
        }),
        ('Delay LR', {
            1: 'Delay Time L', 2: 'Delay Time R', 3: 'Feedback Time 1', 4: 'Feedback Time 2',
            5: 'Feedback Level', 6: 'Feedback High Damp', 10: 'Dry/Wet Balance',
            13: 'EQ Low Frequency', 14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Delay LCR', {
            1: 'Delay Time L', 2: 'Delay Time R', 3: 'Delay Time C', 4: 'Feedback Time',
            5: 'Feedback Level', 6: 'Delay Level C', 7: 'Feedback High Damp', 10: 'Dry/Wet Balance',
            13: 'EQ Low Frequency', 14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Delay LR Stereo', {
            1: 'Delay Time L', 2: 'Delay Time R', 3: 'Feedback Time L', 4: 'Feedback Time R',
            5: 'Feedback Level', 6: 'Feedback High Damp', 10: 'Dry/Wet Balance',
            13: 'EQ Low Frequency', 14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('G Chorus', {
            1: 'LFO Speed', 3: 'PM Depth', 4: 'Feedback Level', 5: 'Delay Offset',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            10: 'Dry/Wet Balance', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width',
            15: 'Input Mode'
        }),
        ('2 Modulator', {
            1: 'LFO Speed', 2: 'AM Depth', 3: 'PM Depth', 4: 'Feedback Level', 5: 'Delay Offset',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            10: 'Dry/Wet Balance', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width',
            15: 'Input Mode'
        }),
        ('TQF Chorus', {
            1: 'LFO Speed', 2: 'LFO Depth', 3: 'Feedback Level', 4: 'Delay Offset',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            10: 'Dry/Wet Balance', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width',
            15: 'Input Mode'
        }),
        ('Symphonic', {
            1: 'LFO Speed', 2: 'LFO Depth', 3: 'Delay Offset', 6: 'EQ Low Frequency',
            7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain', 10: 'Dry/Wet Balance',
            11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width'
        }),
        ('Ensemble Detune', {
            1: 'Detune', 2: 'Initial Delay Lch', 3: 'Initial Delay Rch', 4: 'Spread',
            10: 'Dry/Wet Balance', 11: 'EQ Low Frequency', 12: 'EQ Low Gain',
            13: 'EQ High Frequency', 14: 'EQ High Gain'
        }),
        ('ZLM Flanger', {
            1: 'Speed', 2: 'Manual', 3: 'Depth', 4: 'Feedback', 5: 'Type', 6: 'Spread', 7: 'Mix'
        }),
        ('Classic Flanger', {
            1: 'LFO Speed', 2: 'LFO Depth', 3: 'LFO Wave', 4: 'Delay Offset', 5: 'Feedback Level',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            10: 'Dry/Wet Balance', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width',
            14: 'Modulation Phase', 15: 'Feedback High Damp', 16: 'Analog Feel'
        }),
        ('Tempo Flanger', {
            1: 'LFO Speed', 2: 'LFO Depth', 3: 'Feedback Level', 4: 'Delay Offset',
            5: 'LFO Phase Reset', 6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency',
            9: 'EQ High Gain', 10: 'Dry/Wet Balance', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain',
            13: 'EQ Mid Width', 14: 'LFO Phase difference'
        }),
        ('Dynamic Flanger', {
            1: 'Sensitivity', 2: 'Delay Offset', 3: 'Feedback Level', 4: 'Attack Time',
            5: 'Release Time', 6: 'Release Curve', 7: 'Direction', 8: 'Threshold Level',
            9: 'Level Offset', 10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('ZLM Phaser Mono', {
            1: 'Speed', 2: 'Manual', 3: 'Depth', 4: 'Feedback', 5: 'Stage', 6: 'Mode', 7: 'Color'
        }),
        ('ZLM Phaser Stereo', {
            1: 'Speed', 2: 'Manual', 3: 'Depth', 4: 'Feedback', 5: 'Stage', 6: 'Mode', 7: 'Color',
            8: 'Spread'
        }),
        ('Tempo Phaser', {
            1: 'LFO Speed', 2: 'LFO Depth', 3: 'Phase Shift Offset', 4: 'Feedback Level',
            5: 'LFO Phase Reset', 6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency',
            9: 'EQ High Gain', 10: 'Dry/Wet Balance', 11: 'Stage', 12: 'Diffusion'
        }),
        ('Dynamic Phaser', {
            1: 'Sensitivity', 2: 'Level Offset', 3: 'Feedback Level', 4: 'Attack Time',
            5: 'Release Time', 6: 'Release Curve', 7: 'Direction', 8: 'Threshold Level',
            10: 'Dry/Wet Balance', 11: 'Stage', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Auto Pan', {
            1: 'LFO Speed', 2: 'L/R Depth', 3: 'F/R Depth', 4: 'PAN Direction', 5: 'LFO Wave',
            6: 'EQ Low Frequency', 7: 'EQ Low Gain', 8: 'EQ High Frequency', 9: 'EQ High Gain',
            11: 'EQ Mid Frequency', 12: 'EQ Mid Gain', 13: 'EQ Mid Width', 15: 'Input Mode'
        }),
        ('Tremolo', {
            1: 'LFO Speed', 2: 'AM Depth', 3: 'PM Depth', 6: 'EQ Low Frequency', 7: 'EQ Low Gain',
            8: 'EQ High Frequency', 9: 'EQ High Gain', 11: 'EQ Mid Frequency', 12: 'EQ Mid Gain',
            13: 'EQ Mid Width', 14: 'Phase Difference', 15: 'Input Mode'
        }),
        ('Rotary Speaker', {
            1: 'Rotor Speed Slow', 2: 'Horn Speed Slow', 3: 'Rotor Speed Fast',
            4: 'Horn Speed Fast', 5: 'Slow-Fast Time of R', 6: 'Slow-Fast Time of H',
            7: 'Drive Rotor', 8: 'Drive Horn', 9: 'Rotor/Horn Balance', 11: 'EQ Low Frequency',
            12: 'EQ Low Gain', 13: 'EQ High Frequency', 14: 'EQ High Gain', 15: 'Mic L-R Angle',
            16: 'Speed Control'
        }),
        ('AMP Simulator 1', {
            1: 'Over Drive', 2: 'Device', 3: 'Speaker Type', 4: 'Presence', 5: 'Output Level',
            10: 'Dry/Wet Balance'
        }),
        ('AMP Simulator 2', {
            1: 'Drive', 2: 'AMP Type', 3: 'LPF Cutoff', 4: 'Output Level', 10: 'Dry/Wet Balance'
        }),
        ('Comp Distortion', {
            1: 'Drive', 2: 'EQ Low Frequency', 3: 'EQ Low Gain', 4: 'LPF Cutoff', 5: 'Output Level',
            7: 'EQ Mid Frequency', 8: 'EQ Mid Gain', 9: 'EQ Mid Width', 10: 'Dry/Wet Balance',
            11: 'Edge', 12: 'Attack', 13: 'Release', 14: 'Threshold', 15: 'Ratio'
        }),
        ('Comp Distortion Delay', {
            1: 'Over Drive', 2: 'Device', 3: 'Speaker Type', 4: 'Presence', 5: 'Output Level',
            6: 'Delay Time L', 7: 'Delay Time R', 8: 'Feedback Time', 9: 'Feedback Level',
            10: 'Dry/Wet Balance', 11: 'Delay Mix', 12: 'Feedback High Damp', 13: 'Compress'
        }),
        ('ZLM Compressor 418', {
            1: 'Input Level', 2: 'Output Level', 3: 'Ratio', 4: 'Attack', 5: 'Release', 6: 'Meter'
        }),
        ('Classic Compressor', {
            1: 'Attack', 2: 'Release', 3: 'Threshold', 4: 'Ratio', 5: 'Output Level'
        }),
        ('Multi Band Comp', {
            1: 'Low Attack', 2: 'Low Threshold', 3: 'Low Ratio', 4: 'Low Gain', 5: 'Mid Attack',
            6: 'Mid Threshold', 7: 'Mid Ratio', 8: 'Mid Gain', 9: 'High Attack',
            10: 'High Threshold', 11: 'High Ratio', 12: 'High Gain', 13: 'Divide Freq Low',
            14: 'Divide Freq High', 15: 'Common Release'
        }),
        ('ZLM Auto Wah', {
            1: 'Speed', 2: 'Bottom', 3: 'Top', 4: 'Resonance Offset', 5: 'LFO Wave', 6: 'Type',
            7: 'Overdrive', 8: 'Output'
        }),
        ('ZLM Touch Wah', {
            1: 'Sensitivity', 2: 'Bottom', 3: 'Top', 4: 'Resonance Offset', 5: 'Direction',
            6: 'Type', 7: 'Overdrive', 8: 'Output', 11: 'Attack Offset'
        }),
        ('ZLM Pedal Wah', {
            1: 'Pedal Control', 2: 'Bottom', 3: 'Top', 4: 'Resonance Offset', 5: 'Direction',
            6: 'Type', 7: 'Overdrive', 8: 'Output'
        }),
        ('Lo-Fi', {
            1: 'Sampling Freq. Ctrl', 2: 'Word Length', 3: 'Output Gain', 4: 'Pre-LPF Cutoff',
            5: 'Filter Type', 6: 'Pre-LPF Resonance', 7: 'Bit Assign', 8: 'Emphasis ',
            10: 'Dry/Wet Balance', 15: 'Input Mode'
        }),
        ('Noisy', {
            1: 'Mod Depth', 2: 'Mod Speed', 3: 'Mod Feedback', 4: 'Mod Mix Balance', 5: 'Drive',
            6: 'AM Speed', 7: 'AM Depth', 8: 'LPF Frequency', 9: 'LPF Resonance',
            10: 'Dry/Wet Balance', 11: 'EQ Frequency', 12: 'EQ Gain', 13: 'EQ Width'
        }),
        ('Digital Turntable', {
            1: 'Click Density', 2: 'Click Level', 3: 'Noise Tone', 4: 'Noise Mod Speed',
            5: 'Noise Mod Depth', 6: 'Dry Send to Noise', 7: 'Noise LPF Cutoff', 8: 'Noise LPF Q',
            9: 'Noise Level', 11: 'Dry Level', 12: 'Dry LPF Cutoff'
        }),
        ('Ring Modulator', {
            1: 'OSC Freq. Coarse', 2: 'OSC Freq. Fine', 3: 'LFO Wave', 4: 'LFO Depth',
            5: 'LFO Speed', 6: 'HPF Cutoff', 7: 'LPF Cutoff', 10: 'Dry/Wet Balance',
            13: 'EQ Low Frequency', 14: 'EQ Low Gain', 15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Dynamic Ring Modulator', {
            1: 'Sensitivity', 2: 'HPF Cutoff', 3: 'LPF Cutoff', 4: 'Attack Time', 5: 'Release Time',
            6: 'Release Curve', 7: 'Direction', 8: 'Threshold Level', 9: 'Level Offset',
            10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Dynamic Filter', {
            1: 'Filter Type', 2: 'Sensitivity', 3: 'Level Offset', 4: 'Resonance', 5: 'Attack Time',
            6: 'Release Time', 7: 'Release Curve', 8: 'Direction', 9: 'Threshold Level',
            10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Auto Synth', {
            1: 'Mod Speed', 2: 'Mod Wave Type', 3: 'Mod Depth', 4: 'Mod Depth Ofst R',
            5: 'HPF Frequency', 6: 'LPF Frequency', 7: 'Delay Time', 8: 'Delay Time Ofst R',
            9: 'Delay Level', 10: 'Dry Mix Level', 11: 'Feedback Level', 12: 'FB Level Ofst R',
            13: 'AM Speed', 14: 'AM Wave', 15: 'AM Depth', 16: 'AM Inverse R'
        }),
        ('Isolator', {
            1: 'On/off Switch', 2: 'Low Level', 3: 'Mid Level', 4: 'High Level', 5: 'Low Mute',
            6: 'Mid Mute', 7: 'High Mute'
        }),
        ('Slice', {
            1: 'Divide Type', 2: 'Gate Time', 3: 'Pan AEG Type', 4: 'Pan AEG Min Level',
            5: 'Pan Depth', 6: 'Divide Min Level', 7: 'Pan Type', 8: 'Drive', 9: 'AEG Phase',
            10: 'Dry/Wet Balance', 13: 'EQ Low Frequency', 14: 'EQ Low Gain',
            15: 'EQ High Frequency', 16: 'EQ High Gain'
        }),
        ('Tech Modulation', {
            1: 'Mod Speed', 2: 'Mod Depth', 3: 'Mod Gain', 4: 'Mod Mix Balance',
            5: 'Pre Mod HPF Cutoff', 6: 'Mod LPF Cutoff', 7: 'Mod LPF Resonance', 8: 'Delay Time',
            9: 'Delay Time Ofst R', 10: 'Dry/Wet Balance', 11: 'Feedback Level',
            12: 'FB Level Ofst R', 13: 'Feedback Hi Damp', 14: 'FB Hi Damp Ofst R'
        }),
        ('ZLM EQ 733', {
            1: 'LSH F', 2: 'LSH G', 3: 'PEQ2 Q', 4: 'PEQ2 F', 5: 'PEQ2 G', 6: 'PEQ3 Q', 7: 'PEQ3 F',
            8: 'PEQ3 G', 9: 'PEQ4 Q', 10: 'PEQ4 F', 11: 'PEQ4 G', 12: 'HSH F', 13: 'HSH G',
            14: 'OUTPUT'
        }),
        ('Harmonic Enhancer', {1: 'HPF Cutoff', 2: 'Drive', 3: 'Mix Level'}),
        ('Talking Modulator', {1: 'Vowel', 2: 'Move Speed', 3: 'Drive', 4: 'Output Level'}),
        ('Damper Resonance', {
            1: 'HPF Cutoff', 2: 'LPF Cutoff', 3: 'EQ Low Frequency', 4: 'EQ Low Gain',
            5: 'Hi Resonance', 6: 'Pedal Response', 10: 'Dry/Wet Balance', 16: 'Damper Control'
        }),
        ('Pitch Change', {
            1: 'Pitch 1', 2: 'Fine1', 3: 'Initial Delay 1', 4: 'Feedback Level 1', 5: 'Pitch 2',
            6: 'Fine 2', 7: 'Initial Delay 2', 8: 'Feedback Level 2', 10: 'Dry/Wet Balance',
            11: 'Pan 1', 12: 'Output Level 1', 13: 'Pan 2', 14: 'Output Level 2'
        }),
        ('Early Reflection', {
            1: 'Type', 2: 'Room Size', 3: 'Diffusion', 4: 'Initial Delay', 5: 'Feedback Level',
            6: 'HPF Cutoff', 7: 'LPF Cutoff', 10: 'Dry/Wet Balance', 11: 'Liveness', 12: 'Density',
            13: 'Feedback High Damp'
        }),
    ],
    'reverb': [
        ('No Effect', {}),
        ('ORB-7 Hall', {
            1: 'Reverb Time ', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            6: 'Room Size', 7: 'High Ratio', 8: 'Low Ratio', 9: 'Decay'
        }),
        ('K5 Hall', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('TQF Hall', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('ORB-7 Room', {
            1: 'Reverb Time ', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            6: 'Room Size', 7: 'High Ratio', 8: 'Low Ratio', 9: 'Decay'
        }),
        ('K5 Room', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('TQF Room', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('K5 Plate', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('TQF Stage', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            11: 'Reverb Delay', 12: 'Density', 13: 'ER/Rev Balance', 14: 'Feedback High Damp',
            15: 'Feedback Level'
        }),
        ('Space Simulator', {
            1: 'Reverb Time', 2: 'Diffusion', 3: 'Initial Delay', 4: 'HPF Cutoff', 5: 'LPF Cutoff',
            6: 'Width', 7: 'Height', 8: 'Depth', 9: 'Wall Vary', 11: 'Reverb Delay', 12: 'Density',
            13: 'ER/Rev Balance', 14: 'Feedback High Damp', 15: 'Feedback Level', 16: 'Space Type'
        }),
    ],
    'insertionL': [
        ('Thru', {}),
        ('Vocoder', {
            1: 'Formant Shift', 2: 'Formant Offset', 3: 'Vocoder Attack', 4: 'Vocoder Release',
            5: 'Gate Switch', 6: 'Mic Gate Threshold', 7: 'HPF Freq', 8: 'HPF Output Level',
            10: 'Dry/Wet Balance', 11: 'Mic Level', 12: 'Inst Input Level', 13: 'Noise Input Level',
            14: 'Output Level', 15: 'BPF1 Gain', 16: 'BPF2 Gain', 17: 'BPF3 Gain', 18: 'BPF4 Gain',
            19: 'BPF5 Gain', 20: 'BPF6 Gain', 21: 'BPF7 Gain', 22: 'BPF8 Gain', 23: 'BPF9 Gain',
            24: 'BPF10 Gain'
        }),
    ],
}
